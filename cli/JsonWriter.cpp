#include "JsonWriter.h"

#include "Utf8.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";
// The most bytes one input byte of a string becomes: a control character as "\u001f".
constexpr size_t MostBytesPerInputByte = 6;

constexpr char HexDigits[] = "0123456789abcdef";

// How a byte of a string is written: as it is, escaped, or as part of a UTF-8 sequence.
enum class ByteKind : unsigned char { Plain, Escaped, NotAscii };

constexpr std::array<ByteKind, 256> ByteKinds = [] {
    std::array<ByteKind, 256> kinds{};
    for (size_t c = 0; c < kinds.size(); ++c) {
        if (c >= 0x80) {
            kinds[c] = ByteKind::NotAscii;
        } else if (c < 0x20 || c == '"' || c == '\\') {
            kinds[c] = ByteKind::Escaped;
        }
    }
    return kinds;
}();

// Writes the escape of ASCII byte `c` at `out`; returns the end.
char* WriteEscapedAscii(char* out, unsigned char c) {
    *out++ = '\\';
    switch (c) {
    case '"':
    case '\\':
        *out++ = static_cast<char>(c);
        return out;
    case '\n':
        *out++ = 'n';
        return out;
    case '\r':
        *out++ = 'r';
        return out;
    case '\t':
        *out++ = 't';
        return out;
    default:
        break;
    }
    std::memcpy(out, "u00", 3);
    out[3] = HexDigits[c >> 4];
    out[4] = HexDigits[c & 0x0F];
    return out + 5;
}

// Writes the decimal digits of `value` at `out`; returns the end.
char* WriteDecimal(char* out, uint64_t value) {
    if (value < 10) {
        *out = static_cast<char>('0' + value);
        return out + 1;
    }
    if (value < 100) {
        out[0] = static_cast<char>('0' + value / 10);
        out[1] = static_cast<char>('0' + value % 10);
        return out + 2;
    }
    size_t digits = 1;
    for (uint64_t rest = value / 10; rest != 0; rest /= 10) {
        ++digits;
    }
    char* end = out + digits;
    char* at = end;
    do {
        *--at = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return end;
}

} // namespace

std::string JsonQuoted(std::string_view utf8) {
    JsonWriter json;
    json.String(utf8);
    return json.Text();
}

void JsonWriter::Grow(size_t bytes) {
    buffer_.resize(std::max(buffer_.size() * 2, size_ + bytes + 256));
}

void JsonWriter::Quoted(std::string_view utf8) {
    char* const start = Room(utf8.size() * MostBytesPerInputByte + 2);
    char* out = start;
    *out++ = '"';
    size_t at = 0;
    while (at < utf8.size()) {
        const auto c = static_cast<unsigned char>(utf8[at]);
        const ByteKind kind = ByteKinds[c];
        if (kind == ByteKind::Plain) {
            *out++ = static_cast<char>(c);
            ++at;
        } else if (kind == ByteKind::Escaped) {
            out = WriteEscapedAscii(out, c);
            ++at;
        } else if (const size_t length = Utf8SequenceLength(utf8.substr(at)); length != 0) {
            std::memcpy(out, utf8.data() + at, length);
            out += length;
            at += length;
        } else {
            std::memcpy(out, ReplacementCharacter.data(), ReplacementCharacter.size());
            out += ReplacementCharacter.size();
            ++at;
        }
    }
    *out++ = '"';
    size_ += static_cast<size_t>(out - start);
}

void JsonWriter::Separate() {
    Scope& scope = scopes_.back();
    if (scope.Lined) {
        Append(scope.HasItems ? ",\n    " : "\n    ");
    } else if (scope.HasItems) {
        Append(", ");
    }
    scope.HasItems = true;
}

void JsonWriter::Open(char bracket, bool lined) {
    BeforeValue();
    Append(std::string_view(&bracket, 1));
    scopes_.push_back({lined, false});
}

void JsonWriter::Close(char bracket) {
    if (!scopes_.empty()) {
        if (scopes_.back().Lined && scopes_.back().HasItems) {
            Append("\n");
        }
        scopes_.pop_back();
    }
    Append(std::string_view(&bracket, 1));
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
    Quoted(utf8);
    Append(": ");
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view utf8) {
    BeforeValue();
    Quoted(utf8);
    return *this;
}

char* JsonWriter::WriteInteger(char* out, int64_t value) {
    // The magnitude in unsigned arithmetic, so that the lowest value has one too.
    auto magnitude = static_cast<uint64_t>(value);
    if (value < 0) {
        *out++ = '-';
        magnitude = 0 - magnitude;
    }
    return WriteDecimal(out, magnitude);
}

JsonWriter& JsonWriter::Integer(int64_t value) {
    BeforeValue();
    char* const start = Room(MostIntegerBytes);
    size_ += static_cast<size_t>(WriteInteger(start, value) - start);
    return *this;
}

JsonWriter& JsonWriter::Number(std::string_view json) {
    BeforeValue();
    Append(json);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    Append(value ? "true" : "false");
    return *this;
}

void JsonWriter::FlushTo(std::FILE* out) {
    std::fwrite(buffer_.data(), 1, size_, out);
    size_ = 0;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    Append("null");
    return *this;
}
