#pragma once

#include "text/Cp932.h"

#include <string>

// Test texts are written in UTF-8 and compared as the CP932 bytes the core works with.
inline std::string Sjis(const char* utf8) {
    return Cp932::FromUtf8(utf8);
}
