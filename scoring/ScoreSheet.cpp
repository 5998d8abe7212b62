#include "ScoreSheet.h"

#include "CoreTexts.h"

ScoreSheet::ScoreSheet() : LevelLetter(DefaultLevelLetters()) {}

const std::array<std::string, LevelCount>& DefaultLevelLetters() {
    using CoreTexts::Sjis;
    static const std::array<std::string, LevelCount> letters{Sjis("Ａ"), Sjis("Ｂ"), Sjis("Ｃ"),
                                                             Sjis("Ｃ"), Sjis("Ｄ"), Sjis("Ｅ")};
    return letters;
}
