#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts of the scoring and data-file layers are CP932 (Shift-JIS) bytes; this module is the one
// crossing to and from Unicode (UTF-8), used at the Qt boundary and by the command-line output.
namespace Cp932 {

// Converts CP932 bytes to UTF-8. A byte sequence that is not CP932 becomes U+FFFD per bad byte.
std::string ToUtf8(std::string_view cp932);

// Converts UTF-8 to CP932 bytes. A character that CP932 cannot hold becomes "?".
std::string FromUtf8(std::string_view utf8);

// True when the byte opens a double-byte character in CP932.
inline bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Length of the CP932 character at `at` (< text.size()): 2 for a lead byte with a byte behind
// it, else 1. Scanning by these steps keeps a lead byte and its second byte together.
inline size_t CharLength(std::string_view text, size_t at) {
    return IsLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
}

} // namespace Cp932
