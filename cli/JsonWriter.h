#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Builds JSON text for the command-line output. Strings are given as UTF-8 and written with
// every character JSON requires escaped; a byte sequence that is not UTF-8 becomes U+FFFD.
// Separators are ", " and ": "; the caller keeps the nesting balanced.
class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view utf8);
    JsonWriter& String(std::string_view utf8);
    JsonWriter& Integer(int64_t value);
    // A number already written as a JSON number text (such as "12.5").
    JsonWriter& Number(std::string_view json);
    JsonWriter& Bool(bool value);
    JsonWriter& Null();

    const std::string& Text() const { return text_; }

private:
    void BeforeValue();
    void Open(char bracket);
    void Close(char bracket);

    std::string text_;
    std::vector<bool> scopeHasItems_;
    bool afterKey_ = false;
};

// The UTF-8 text as a JSON string literal, quotes included.
std::string JsonQuoted(std::string_view utf8);

// A JSON array of values already written as JSON, separated by ", ".
std::string JsonArray(const std::vector<std::string>& values);

// A JSON array of the given numbers, separated by ", ".
template <typename Container> std::string JsonNumberArray(const Container& numbers) {
    std::vector<std::string> values;
    for (const auto& number : numbers) {
        values.push_back(std::to_string(number));
    }
    return JsonArray(values);
}
