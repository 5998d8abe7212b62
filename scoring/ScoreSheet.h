#pragma once

#include "scoring/ConversionTable.h"
#include "scoring/Sections.h"

#include <array>
#include <cstdint>
#include <string>

// The scoring state of one examinee: the raw entries as typed, every score and level computed
// from them, and the conversion table they are converted through. Texts are CP932 bytes.
struct ScoreSheet {
    ScoreSheet();

    // The letter of level index `level`, clamped to 0 (Ａ) .. 5 (Ｅ).
    const std::string& LetterOf(int32_t level) const;

    std::array<std::string, RawEntryCount> RawEntry; // raw-score fields exactly as typed
    std::array<int32_t, SectionCount> ConvScore{};   // 0 when the raw score is out of range
    std::array<int32_t, AptitudeCount> AptScore{};
    std::array<int32_t, AptitudeCount> AdjScore{};
    std::array<int32_t, AptitudeCount> AptLevel{}; // level index 0 (Ａ) to 5 (Ｅ)
    std::array<int32_t, AptitudeCount> AdjLevel{};
    std::array<std::string, LevelCount> LevelLetter; // "Ａ" "Ｂ" "Ｃ" "Ｃ" "Ｄ" "Ｅ"
    ConversionTable Table;
};

// The six level letters, full-width, as CP932 bytes.
const std::array<std::string, LevelCount>& DefaultLevelLetters();
