/*
 * Walks both texts at one shared offset, taking character lengths from the first alone; equal
 * sizes keep that offset inside the second.
 */
#include "text/Cp932Scan.h"

#include "text/Cp932.h"

namespace {

char FoldLatin(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

bool EqualIgnoringLatinCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t at = 0; at < a.size();) {
        const size_t length = Cp932::CharLength(a, at);
        // Folding a second byte of 0x61 to 0x41 would equate different characters.
        if (length == 2) {
            if (a.substr(at, 2) != b.substr(at, 2)) {
                return false;
            }
        } else if (FoldLatin(a[at]) != FoldLatin(b[at])) {
            return false;
        }
        at += length;
    }
    return true;
}
