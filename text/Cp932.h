#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Texts of the scoring and data-file layers are CP932 (Shift-JIS) bytes; this module is the one
// crossing to and from Unicode (UTF-8), used at the Qt boundary and by the command-line output.
namespace Cp932 {

// Converts CP932 bytes to UTF-8. A byte sequence that is not CP932 becomes U+FFFD per bad byte.
std::string ToUtf8(std::string_view cp932);

// Converts as ToUtf8 does without a new string: a text of ASCII alone is handed back as it is,
// any other is converted into `buffer` (its old content dropped). The result views one of them.
std::string_view ToUtf8(std::string_view cp932, std::string& buffer);

// Appends the UTF-8 of the CP932 bytes to `out`, converted as ToUtf8 converts them.
void AppendUtf8(std::string& out, std::string_view cp932);

// The conversion that ToUtf8 does by table, done by iconv call by call: the measure the table is
// tested against.
std::string ToUtf8ByIconv(std::string_view cp932);

// Converts UTF-8 to CP932 bytes. A character that CP932 cannot hold becomes "?".
std::string FromUtf8(std::string_view utf8);

// Converts UTF-8 to CP932 bytes exactly: nothing when the text holds a character that CP932
// cannot hold or bytes that are not UTF-8.
std::optional<std::string> FromUtf8Exact(std::string_view utf8);

// True when every byte sequence of the text is a CP932 character.
bool IsValid(std::string_view cp932);

// True when the byte opens a double-byte character in CP932.
inline bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// True when the byte can stand second in a double-byte character. A comma, a double quote, "="
// and the bytes 0x01 to 0x20 never can.
inline bool IsTrailByte(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// Length of the character at `at` (< text.size()): 2 for a lead byte followed by a byte that can
// stand second, else 1. A lead byte before a comma or a quote, or at the end, is a character of its
// own, so a scan never takes a separator into a broken character.
inline size_t CharLength(std::string_view text, size_t at) {
    const bool pair = IsLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() &&
                      IsTrailByte(static_cast<unsigned char>(text[at + 1]));
    return pair ? 2 : 1;
}

} // namespace Cp932
