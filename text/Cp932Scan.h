#pragma once

#include <cstddef>
#include <string_view>

// Scanning CP932 text character by character: a lead byte and the byte behind it are one unit.

// True when the two CP932 texts are equal with single-byte Latin letters compared without
// regard to case; a double-byte character (whose second byte may look like a letter) must
// match exactly. Pure.
bool EqualIgnoringLatinCase(std::string_view a, std::string_view b);
