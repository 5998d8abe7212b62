#include "FieldListEncoding.h"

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

void AppendQuoted(std::string& line, const std::string& text) {
    line.push_back('"');
    for (const char c : text) {
        if (c == '"') {
            line.push_back('"');
        }
        line.push_back(c);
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
