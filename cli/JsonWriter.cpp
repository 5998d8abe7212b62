#include "JsonWriter.h"

#include "Utf8.h"

#include <cstdio>

namespace {

constexpr const char* ReplacementCharacter = "\xEF\xBF\xBD";

void AppendEscapedAscii(std::string& out, char c) {
    switch (c) {
    case '"':
        out += "\\\"";
        return;
    case '\\':
        out += "\\\\";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    default:
        break;
    }
    if (static_cast<unsigned char>(c) < 0x20) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
        out += escape;
    } else {
        out += c;
    }
}

} // namespace

std::string JsonQuoted(std::string_view utf8) {
    std::string out = "\"";
    size_t at = 0;
    while (at < utf8.size()) {
        const size_t length = Utf8SequenceLength(utf8.substr(at));
        if (length == 0) {
            out += ReplacementCharacter;
            ++at;
        } else if (length == 1) {
            AppendEscapedAscii(out, utf8[at]);
            ++at;
        } else {
            out.append(utf8.substr(at, length));
            at += length;
        }
    }
    out += '"';
    return out;
}

void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (scopes_.empty()) {
        return;
    }
    Scope& scope = scopes_.back();
    if (scope.Lined) {
        text_ += scope.HasItems ? ",\n    " : "\n    ";
    } else if (scope.HasItems) {
        text_ += ", ";
    }
    scope.HasItems = true;
}

void JsonWriter::Open(char bracket, bool lined) {
    BeforeValue();
    text_ += bracket;
    scopes_.push_back({lined, false});
}

void JsonWriter::Close(char bracket) {
    if (!scopes_.empty()) {
        if (scopes_.back().Lined && scopes_.back().HasItems) {
            text_ += '\n';
        }
        scopes_.pop_back();
    }
    text_ += bracket;
}

JsonWriter& JsonWriter::BeginObject() {
    Open('{', false);
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    Close('}');
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    Open('[', false);
    return *this;
}

JsonWriter& JsonWriter::BeginLinedArray() {
    Open('[', true);
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    Close(']');
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view utf8) {
    BeforeValue();
    text_ += JsonQuoted(utf8);
    text_ += ": ";
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view utf8) {
    BeforeValue();
    text_ += JsonQuoted(utf8);
    return *this;
}

JsonWriter& JsonWriter::Integer(int64_t value) {
    BeforeValue();
    text_ += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::Number(std::string_view json) {
    BeforeValue();
    text_ += json;
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    text_ += value ? "true" : "false";
    return *this;
}

void JsonWriter::FlushTo(std::FILE* out) {
    std::fwrite(text_.data(), 1, text_.size(), out);
    text_.clear();
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    text_ += "null";
    return *this;
}
