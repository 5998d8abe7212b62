#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Builds the JSON text of every command-line output. Strings are given as UTF-8 and written
// with every character JSON requires escaped; a byte sequence that is not UTF-8 becomes U+FFFD.
// Separators are ", " and ": "; the caller keeps the nesting balanced.
//
// Our own rather than a JSON library's: keys come out in the order they are written (the
// output is read by people and compared byte for byte by the tests, and a library's object
// type reorders keys), and each value is appended as it comes, so no document tree of a whole
// class is built in memory first.
class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    // An array whose items each stand on a line of their own, indented by four blanks, with the
    // closing bracket on the next line; an empty one is written "[]".
    JsonWriter& BeginLinedArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view utf8);
    JsonWriter& String(std::string_view utf8);
    JsonWriter& Integer(int64_t value);
    // A number already written as a JSON number text (such as "12.5").
    JsonWriter& Number(std::string_view json);
    JsonWriter& Bool(bool value);
    JsonWriter& Null();
    template <typename Container> JsonWriter& Integers(const Container& numbers) {
        BeginArray();
        for (const auto& number : numbers) {
            Integer(number);
        }
        return EndArray();
    }

    const std::string& Text() const { return text_; }
    // Writes the text so far to `out` and forgets it, the nesting kept, so that a long output
    // goes out piece by piece.
    void FlushTo(std::FILE* out);

private:
    struct Scope {
        bool Lined = false;
        bool HasItems = false;
    };

    void BeforeValue();
    void Open(char bracket, bool lined);
    void Close(char bracket);

    std::string text_;
    std::vector<Scope> scopes_;
    bool afterKey_ = false;
};

// The UTF-8 text as a JSON string literal, quotes included.
std::string JsonQuoted(std::string_view utf8);
