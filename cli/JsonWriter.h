#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// Builds the JSON text of every command-line output. Strings are given as UTF-8 and written
// with every character JSON requires escaped; a byte sequence that is not UTF-8 becomes U+FFFD.
// Separators are ", " and ": "; the caller keeps the nesting balanced.
//
// The text grows in one buffer that is reused after each FlushTo, and every piece is written
// into it in place (the usual small numbers from a table, the others by std::to_chars), so
// that a long output costs no allocation per value.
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
    // An array of integers (held one after another), written as BeginArray, Integer for each and
    // EndArray write it.
    template <typename Container> JsonWriter& Integers(const Container& numbers) {
        return IntegerArray(std::data(numbers), std::size(numbers));
    }
    // A CP932 text as a string, converted as Cp932::ToUtf8 converts it; a text of ASCII alone
    // goes straight in.
    JsonWriter& Cp932String(std::string_view cp932);
    // An array of CP932 texts, written as BeginArray, Cp932String for each and EndArray write it.
    template <typename Container> JsonWriter& Cp932Strings(const Container& texts) {
        BeforeValue();
        Append("[");
        bool first = true;
        for (const auto& text : texts) {
            if (!first) {
                Append(", ");
            }
            first = false;
            Cp932Quoted(text);
        }
        Append("]");
        return *this;
    }

    std::string Text() const { return std::string(buffer_.data(), size_); }
    // The number of bytes of text held, written since the last FlushTo.
    size_t Size() const { return size_; }
    // Writes the text so far to `out` and forgets it, the nesting kept, so that a long output
    // goes out piece by piece.
    void FlushTo(std::FILE* out);
    // FlushTo for standard output, the write checked (WriteStandardOutput).
    void FlushToStandardOutput();

private:
    struct Scope {
        bool Lined = false;
        bool HasItems = false;
    };

    JsonWriter& IntegerArray(const int32_t* numbers, size_t count);
    JsonWriter& IntegerArray(const int64_t* numbers, size_t count);
    template <typename Int> JsonWriter& AnyIntegerArray(const Int* numbers, size_t count);

    // Writes the separator that goes before a value, if any.
    void BeforeValue() {
        if (afterKey_) {
            afterKey_ = false;
        } else if (!scopes_.empty()) {
            Separate();
        }
    }
    void Separate();
    void Open(char bracket, bool lined);
    void Close(char bracket);
    void Quoted(std::string_view utf8);
    void Cp932Quoted(std::string_view cp932);
    // The most bytes that WriteQuoted writes for the text: six for each byte (a control
    // character as "\u001f") and the quotes.
    static size_t QuotedRoom(std::string_view utf8) { return utf8.size() * 6 + 2; }
    // Writes the text as a JSON string at `out`; returns the end.
    static char* WriteQuoted(char* out, std::string_view utf8);
    // The same for a text of ASCII alone; nothing when it holds another byte.
    static char* WriteAsciiQuoted(char* out, std::string_view text);
    // Where the next output byte goes and where the next input byte is.
    struct Cursor {
        char* Out;
        const char* In;
    };
    // Writes the character at cursor.In (before `end`) that is not written as it is; returns the
    // cursor past it.
    static Cursor WriteUnplain(Cursor cursor, const char* end);
    // Room for `bytes` more bytes at the end of the text; the caller adds what it writes there
    // to size_.
    char* Room(size_t bytes) {
        if (buffer_.size() - size_ < bytes) {
            Grow(bytes);
        }
        return buffer_.data() + size_;
    }
    void Grow(size_t bytes);
    void Append(std::string_view bytes) {
        std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
        size_ += bytes.size();
    }

    std::string buffer_; // its first size_ bytes are the text
    std::string utf8_;   // a CP932 text converted, kept for the next one
    size_t size_ = 0;
    std::vector<Scope> scopes_;
    bool afterKey_ = false;
};

// The UTF-8 text as a JSON string literal, quotes included.
std::string JsonQuoted(std::string_view utf8);
