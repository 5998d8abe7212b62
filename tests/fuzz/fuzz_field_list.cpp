// The field split and its encoding: any list of texts survives encoding and splitting, any
// line split and encoded again splits the same, the word-at-a-time scans of lines and fields
// give what a plain character-by-character scan gives, and the CP932 conversions take any bytes.
#include "FuzzInput.h"
#include "text/Cp932.h"
#include "text/FieldList.h"
#include "text/FieldListEncoding.h"
#include "text/TextLines.h"

namespace {

bool IsBlank(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code >= 1 && code <= 32;
}

// The field split stepped character by character, double-byte characters whole: the plain
// form of the rule that DecodeFieldList follows.
std::vector<std::string> PlainFieldSplit(std::string_view line) {
    line = line.substr(0, line.find('\0'));
    std::vector<std::string> fields;
    size_t at = 0;
    const auto skipBlanks = [&] {
        while (at < line.size() && IsBlank(line[at])) {
            ++at;
        }
    };
    skipBlanks();
    while (at < line.size()) {
        std::string field;
        if (line[at] == '"') {
            ++at;
            while (at < line.size()) {
                if (line[at] == '"') {
                    if (at + 1 < line.size() && line[at + 1] == '"') {
                        field.push_back('"');
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                const size_t length = Cp932::CharLength(line, at);
                field.append(line.substr(at, length));
                at += length;
            }
        } else {
            while (at < line.size() && line[at] != ',' && !IsBlank(line[at])) {
                const size_t length = Cp932::CharLength(line, at);
                field.append(line.substr(at, length));
                at += length;
            }
        }
        fields.push_back(field);
        skipBlanks();
        if (at < line.size() && line[at] == ',') {
            if (at + 1 == line.size()) {
                fields.emplace_back();
            }
            ++at;
            skipBlanks();
        }
    }
    return fields;
}

// The lines of a text cut byte by byte.
std::vector<std::string> PlainLineSplit(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at = 0; at < text.size();) {
        if (text[at] != '\r' && text[at] != '\n') {
            ++at;
            continue;
        }
        lines.emplace_back(text.substr(start, at - start));
        at += (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ? 2 : 1;
        start = at;
    }
    if (start < text.size()) {
        lines.emplace_back(text.substr(start));
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = InputText(data, size);

    Require(DecodeFieldList(text) == PlainFieldSplit(text), "fields differ from a plain scan");
    Require(SplitTextLines(text) == PlainLineSplit(text), "lines differ from a plain scan");

    const std::vector<std::string> texts = TextsSeparatedByNul(text);
    Require(DecodeFieldList(EncodeFieldList(texts)) == texts, "list does not survive encoding");

    const std::vector<std::string> fields = DecodeFieldList(text);
    Require(DecodeFieldList(EncodeFieldList(fields)) == fields, "committed line reads otherwise");

    const std::string utf8 = Cp932::ToUtf8(text);
    const std::string cp932 = Cp932::FromUtf8(utf8);
    Require(Cp932::ToUtf8(cp932) == Cp932::ToUtf8(Cp932::FromUtf8(Cp932::ToUtf8(cp932))),
            "CP932 conversion is not stable");
    (void)Cp932::FromUtf8(text);
    return 0;
}
