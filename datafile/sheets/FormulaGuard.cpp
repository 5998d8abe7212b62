/*
 * Adds and removes the leading "'" that keeps a text from being read as a formula.
 * NeedsFormulaGuard decides in both directions, which is what makes the removal exact.
 */
#include "datafile/sheets/FormulaGuard.h"

#include <algorithm>
#include <array>

namespace {

constexpr char Guard = '\'';

bool BeginsLikeFormula(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    constexpr std::string_view halfWidth = "=+-@\t\r\n";
    if (halfWidth.find(text.front()) != std::string_view::npos) {
        return true;
    }
    // "＝", "＋", "－" and "＠" in CP932.
    static constexpr std::array<std::string_view, 4> fullWidth{"\x81\x81", "\x81\x7B", "\x81\x7C",
                                                               "\x81\x97"};
    return std::any_of(fullWidth.begin(), fullWidth.end(), [&](std::string_view character) {
        return text.substr(0, character.size()) == character;
    });
}

} // namespace

bool NeedsFormulaGuard(std::string_view cp932) {
    // For an empty text or one of only "'", the search gives npos; min turns that into the size,
    // as substr would throw beyond it.
    const size_t guards = std::min(cp932.find_first_not_of(Guard), cp932.size());
    return BeginsLikeFormula(cp932.substr(guards));
}

std::string GuardedText(std::string_view cp932, TextCells cells) {
    if (cells == TextCells::Guarded && NeedsFormulaGuard(cp932)) {
        return Guard + std::string(cp932);
    }
    return std::string(cp932);
}

std::string_view WithoutFormulaGuard(std::string_view cp932) {
    // The test looks at what follows the first "'": "'=1" gives "=1", while "'abc" stays whole.
    if (!cp932.empty() && cp932.front() == Guard && NeedsFormulaGuard(cp932.substr(1))) {
        return cp932.substr(1);
    }
    return cp932;
}
