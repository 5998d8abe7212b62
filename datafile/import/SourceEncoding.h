#pragma once

#include <optional>
#include <string>
#include <string_view>

// The encoding of a text file that came from outside the program (a spreadsheet's CSV).
enum class SourceEncoding { Utf8, Utf8WithBom, Cp932 };

struct DetectedText {
    SourceEncoding Encoding;
    std::string_view Body; // the text without its byte-order mark
};

// Detects the encoding: a UTF-8 byte-order mark, else text that is valid UTF-8 (plain ASCII
// included), else text that is valid CP932. Nothing for any other bytes, a NUL byte among them
// (UTF-16, binary files). `bytes` must outlive the result. Pure.
std::optional<DetectedText> DetectSourceEncoding(std::string_view bytes);

// The same detection made over bytes that come a piece at a time, split anywhere (inside a
// character or the byte-order mark too): each encoding is checked up to the last byte that
// surely ends a character, and the bytes after it wait for the next piece.
class SourceEncodingScan {
public:
    void Feed(std::string_view piece);
    // The encoding of all the bytes fed; nothing as DetectSourceEncoding says.
    std::optional<SourceEncoding> Finish();

private:
    void CheckUpTo(size_t end);

    std::string opening_; // the first bytes, up to the length of a byte-order mark
    std::string waiting_; // bytes after the last one that surely ends a character
    bool nul_ = false;
    bool utf8_ = true;
    bool cp932_ = true;
};

// The length of the UTF-8 byte-order mark that opens an input of `encoding`.
size_t ByteOrderMarkLength(SourceEncoding encoding);

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values above
// U+10FFFF). Pure.
bool IsValidUtf8(std::string_view bytes);
