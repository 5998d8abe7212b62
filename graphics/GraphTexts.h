#pragma once

#include <array>
#include <string>

// The fixed texts of the report graphics, as CP932 bytes, converted once on first use.
struct GraphTexts {
    // Face names.
    std::string Mincho;             // "ＭＳ 明朝"
    std::string Gothic;             // "ＭＳ ゴシック"
    std::string ProportionalMincho; // "ＭＳ Ｐ明朝"

    // Result record sheet.
    std::string RecordTitle;
    std::array<std::string, 3> NumberStripHeading; // " 検", " 査", " 名"
    std::string ConvertedHeading;
    std::string RawHeading;
    std::string AptitudeScoreCaption;
    std::string LevelCaption;
    std::string AdjustedLevelCaption;
    std::array<std::string, 9> AptitudeLetters; // "Ｇ" to "Ｍ"
    std::array<std::string, 15> TestLabels;     // " １" to "器４"

    // Aptitude profile chart.
    std::string LevelAxisCaption;               // "評価段階"
    std::array<std::string, 9> AptitudeNames;   // "知的" to "手腕"
    std::array<std::string, 9> VerticalCaption; // "適" to "ル"

    // Occupational group sheet.
    std::string ResultLetters;     // "ＨｍＬ"
    std::string CriterionBrackets; // "(  )"
    std::array<std::string, 5> HeadingTexts; // "職 業", "領 域", "適 性 職 業 群", "照 合", "結 果"
    std::string Legend;
    std::array<std::string, 13> AreaNumbers;
    std::array<std::array<std::string, 4>, 13> AreaNames; // unused lines are empty
    std::string GroupSheetTitle;
    std::array<std::string, 4> BoxCaptions; // "番", "号", "氏", "名"

    // Every page scored with a sample table.
    std::string SampleTableMark; // "見本の換算表で採点"
};

// The texts, built on first use.
const GraphTexts& Texts();
