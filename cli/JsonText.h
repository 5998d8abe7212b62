#pragma once

#include <string>
#include <string_view>
#include <vector>

// Minimal JSON output for mirda-cli: values are appended to a text as they are written.
namespace JsonText {

// A JSON string of UTF-8 text, with quotes, backslashes and control characters escaped.
std::string Quote(std::string_view utf8);

// A JSON array of the given numbers or of the given (already quoted) values.
template <typename Container> std::string NumberArray(const Container& numbers) {
    std::string text = "[";
    for (const auto& number : numbers) {
        text += (text.size() > 1 ? ", " : "") + std::to_string(number);
    }
    return text + "]";
}

std::string Array(const std::vector<std::string>& values);

} // namespace JsonText
