#include "text/FieldListEncoding.h"

#include "text/Cp932.h"

namespace {

bool NeedsQuotes(const std::string& text) {
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (c == ',' || c == '"' || (code >= 1 && code <= 32)) {
            return true;
        }
    }
    return false;
}

// Doubles the double quotes that are characters of their own; the second byte of a double-byte
// character is copied as it stands, because the decoder steps over it with its lead byte.
void AppendQuoted(std::string& line, const std::string& text) {
    line.push_back('"');
    for (size_t at = 0; at < text.size();) {
        const size_t length = Cp932::CharLength(text, at);
        if (length == 1 && text[at] == '"') {
            line.push_back('"');
        }
        line.append(text, at, length);
        at += length;
    }
    line.push_back('"');
}

} // namespace

std::string EncodeFieldList(const std::vector<std::string>& texts) {
    if (texts.size() == 1 && texts.front().empty()) {
        return "\"\"";
    }
    std::string line;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) {
            line.push_back(',');
        }
        if (NeedsQuotes(texts[i])) {
            AppendQuoted(line, texts[i]);
        } else {
            line += texts[i];
        }
    }
    return line;
}
