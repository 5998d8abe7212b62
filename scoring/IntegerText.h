#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The rule by which every text of the system is read as a signed 32-bit integer: leading spaces
// (code 32 only), an optional sign, then decimal digits, or "$", "x", "X", "0x", "0X" and
// hexadecimal digits taken as a 32-bit pattern (sign ignored); nothing may follow.

// Returns the value, or nothing when the text is not an integer by the rule.
std::optional<int32_t> TryReadInteger(std::string_view text);

// Strict form: returns the value; throws MirdaError "'%s' は整数ではありません" otherwise.
int32_t ReadIntegerStrict(const std::string& text);

// Defaulting form: returns the value, or `fallback` when the text is not an integer.
int32_t ReadIntegerOr(std::string_view text, int32_t fallback);
