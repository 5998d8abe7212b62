#pragma once

#include "scoring/ConversionTable.h"
#include "scoring/Sections.h"
#include "text/CalendarDate.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct WindowBounds {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};

// The one scoring state of the examinee on screen, with the loaded conversion table and the
// state of the examinee data file in use. Two kinds of string live here: CurrentFileName and
// DataFolder are file-system paths (UTF-8 bytes, never CP932); every other string is a text of
// CP932 bytes (RawEntry, LevelLetter, ExamineeLines, TargetGroup, Scorer).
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

    std::string CurrentFileName; // path of the working file; empty when none
    std::string DataFolder;      // path of the folder the open dialog shows first
    int32_t CurrentRecord = 0;   // 0-based; == ExamineeLines.size() for a new examinee
    std::vector<std::string> ExamineeLines;
    std::string TargetGroup;
    std::string Scorer;
    CalendarDate TestDate;
    uint8_t SavedWindowState = 0; // 0 normal, 1 minimised, 2 maximised
    WindowBounds SavedWindowBounds;
};

// The six level letters, full-width, as CP932 bytes.
const std::array<std::string, LevelCount>& DefaultLevelLetters();
