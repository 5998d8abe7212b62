#pragma once

#include <optional>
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

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values above
// U+10FFFF). Pure.
bool IsValidUtf8(std::string_view bytes);
