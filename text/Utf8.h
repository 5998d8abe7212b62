#pragma once

#include <cstddef>
#include <string_view>

// Length of the well-formed UTF-8 sequence at the start of `text` (1 to 4), or 0 when it is not
// one: a stray or truncated byte, an overlong form, a surrogate or a value past U+10FFFF.
size_t Utf8SequenceLength(std::string_view text);

// True when the whole text is well-formed UTF-8 (the empty text included).
bool IsUtf8(std::string_view text);
