/*
 * Turns text into integers by two rules. The 32-bit rule tries the short-digit path first, then
 * strips spaces and a sign and hands the rest to the hexadecimal or the decimal reader; the strict
 * and defaulting forms differ only in how they treat a failure. ReadPlainDecimal stands apart: it
 * takes bare digits and caps a large value instead of refusing it.
 */
#include "text/IntegerText.h"

#include "text/CoreTexts.h"
#include "text/MirdaError.h"

#include <algorithm>

namespace {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

size_t HexPrefixLength(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    // A lone "$" counts as a prefix too; ReadHex then rejects the empty rest.
    if (text[0] == '$' || text[0] == 'x' || text[0] == 'X') {
        return 1;
    }
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        return 2;
    }
    return 0;
}

std::optional<int32_t> ReadHex(std::string_view digits) {
    if (digits.empty()) {
        return std::nullopt;
    }
    uint64_t value = 0;
    for (char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<uint64_t>(digit);
        // Testing the value rather than the digit count lets any number of leading zeros pass, and
        // stopping here keeps the 64-bit value from overflowing.
        if (value > 0xFFFFFFFFu) {
            return std::nullopt;
        }
    }
    // Patterns from 80000000 up become negative: "$FFFFFFFF" gives -1.
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

std::optional<int32_t> ReadDecimal(std::string_view digits, bool negative) {
    if (digits.empty()) {
        return std::nullopt;
    }
    // The negative side reaches one further: "-2147483648" is read, "2147483648" is refused.
    const int64_t limit = negative ? 2147483648LL : 2147483647LL;
    int64_t magnitude = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

} // namespace

std::optional<int32_t> TryReadInteger(std::string_view text) {
    if (const auto digits = TryReadShortDigits(text)) {
        return digits;
    }
    size_t at = 0;
    while (at < text.size() && text[at] == ' ') {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    const std::string_view rest = text.substr(at);
    const size_t prefix = HexPrefixLength(rest);
    if (prefix > 0) {
        // The sign is not passed on, so "-$10" reads as 16.
        return ReadHex(rest.substr(prefix));
    }
    return ReadDecimal(rest, negative);
}

int32_t ReadIntegerStrict(const std::string& text) {
    if (const auto value = TryReadInteger(text)) {
        return *value;
    }
    throw MirdaError(CoreTexts::FormatS(CoreTexts::NotAnInteger(), text));
}

int32_t ReadIntegerOr(std::string_view text, int32_t fallback) {
    return TryReadInteger(text).value_or(fallback);
}

std::optional<int64_t> ReadPlainDecimal(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        // Capping at each step keeps the product within 64 bits however long the text is. The loop
        // still runs on, so a letter after the cap is reached rejects the text.
        value = std::min<int64_t>(value * 10 + (c - '0'), PlainDecimalCeiling);
    }
    return value;
}
