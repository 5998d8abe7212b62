#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The rule by which every text of the system is read as a signed 32-bit integer: leading spaces
// (code 32 only), an optional sign, then decimal digits, or "$", "x", "X", "0x", "0X" and
// hexadecimal digits taken as a 32-bit pattern (sign ignored); nothing may follow.

// The value of a text of one to nine decimal digits and nothing else, the common case, which the
// rule reads the same; nothing for any other text. Inline, for loops that read many numbers.
inline std::optional<int32_t> TryReadShortDigits(std::string_view text) {
    const size_t length = text.size();
    if (length == 0 || length > 9) {
        return std::nullopt;
    }
    if (length <= 3) {
        // One to three digits, the usual raw score, read without a branch on the length: the
        // first, middle and last byte (the same byte twice when shorter) are all checked.
        const auto digitAt = [&text](size_t at) {
            return static_cast<unsigned>(static_cast<unsigned char>(text[at]) - '0');
        };
        const unsigned first = digitAt(0);
        const unsigned middle = digitAt(length / 2);
        const unsigned last = digitAt(length - 1);
        const unsigned value = length == 3   ? first * 100 + middle * 10 + last
                               : length == 2 ? first * 10 + last
                                             : first;
        if (first > 9 || middle > 9 || last > 9) {
            return std::nullopt;
        }
        return static_cast<int32_t>(value);
    }
    uint32_t value = 0;
    for (const char c : text) {
        const auto digit = static_cast<unsigned char>(c - '0');
        if (digit > 9) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    return static_cast<int32_t>(value);
}

// Returns the value, or nothing when the text is not an integer by the rule.
std::optional<int32_t> TryReadInteger(std::string_view text);

// Strict form: returns the value; throws MirdaError "'%s' は整数ではありません" otherwise.
int32_t ReadIntegerStrict(const std::string& text);

// Defaulting form: returns the value, or `fallback` when the text is not an integer.
int32_t ReadIntegerOr(std::string_view text, int32_t fallback);

// The value of a text of ASCII decimal digits alone (no blank, no sign, no hexadecimal prefix),
// leading zeros allowed ("07" is 7); nothing for any other text, the empty text included. A value
// beyond PlainDecimalCeiling reads as PlainDecimalCeiling. Pure.
constexpr int64_t PlainDecimalCeiling = 1000000000000; // far beyond any raw score or age
std::optional<int64_t> ReadPlainDecimal(std::string_view text);
