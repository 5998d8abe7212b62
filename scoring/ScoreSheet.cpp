#include "scoring/ScoreSheet.h"

#include "text/CoreTexts.h"

#include <algorithm>

ScoreSheet::ScoreSheet() : LevelLetter(DefaultLevelLetters()) {}

const std::string& ScoreSheet::LetterOf(int32_t level) const {
    return LevelLetter[static_cast<size_t>(std::clamp<int32_t>(level, 0, LevelCount - 1))];
}

const std::array<std::string, LevelCount>& DefaultLevelLetters() {
    using CoreTexts::Sjis;
    static const std::array<std::string, LevelCount> letters{Sjis("Ａ"), Sjis("Ｂ"), Sjis("Ｃ"),
                                                             Sjis("Ｃ"), Sjis("Ｄ"), Sjis("Ｅ")};
    return letters;
}
