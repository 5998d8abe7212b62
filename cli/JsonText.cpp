/*
 * Builds JSON fragments as strings: Quote makes a string literal from UTF-8 text, and Array joins
 * values that are already JSON. Array adds no quotes, so texts must go through Quote first.
 */
#include "JsonText.h"

#include <cstdio>

namespace JsonText {

std::string Quote(std::string_view utf8) {
    std::string text = "\"";
    for (const char c : utf8) {
        switch (c) {
        case '"':
            text += "\\\"";
            break;
        case '\\':
            text += "\\\\";
            break;
        case '\n':
            text += "\\n";
            break;
        case '\r':
            text += "\\r";
            break;
        case '\t':
            text += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                text += escape;
            } else {
                text.push_back(c);
            }
        }
    }
    return text + "\"";
}

std::string Array(const std::vector<std::string>& values) {
    std::string text = "[";
    for (size_t i = 0; i < values.size(); ++i) {
        // The separator goes before every value but the first, so "1" and "2" give [1, 2] and an
        // empty list gives [].
        text += (i > 0 ? ", " : "") + values[i];
    }
    return text + "]";
}

} // namespace JsonText
