#pragma once

#include <array>
#include <cstdint>

// The fixed tables that tie tests, raw-score entries, conversion-table sections and aptitudes.

constexpr int AptitudeCount = 9; // G V N Q S P K F M, in this order everywhere
constexpr int SectionCount = 18; // columns of the conversion table
constexpr int RawEntryCount = 19;
constexpr int TestCount = 15; // tests 1 to 11, then apparatus tests 1 to 4
constexpr int CellCount = 1096;
constexpr int JobCount = 40;
constexpr int LevelCount = 6;

enum AptitudeIndex { AptG, AptV, AptN, AptQ, AptS, AptP, AptK, AptF, AptM };

// Single-letter codes of the aptitudes, in aptitude order.
constexpr std::array<char, AptitudeCount> AptitudeCodes{'G', 'V', 'N', 'Q', 'S',
                                                        'P', 'K', 'F', 'M'};

struct Section {
    const char* Marker; // block marker of the table file
    int Column;         // value column in that block (1 or 2)
    int Test;           // test index 0 to 14
    int Aptitude;       // aptitude index 0 to 8
    int HighestRaw;     // highest raw score; cells = HighestRaw + 1
    int FirstCell;      // cell of raw score 0
    const char* Label;  // name of the label that shows the converted score
};

extern const std::array<Section, SectionCount> SectionTable;

struct Test {
    int FirstRawEntry; // index into RawEntry
    int RawEntries;    // 1, or 3 for the trials of apparatus tests 1 and 2
    int FirstSection;
    int Sections; // 1, or 2 for tests 9 to 11
};

// Tests in conversion order: tests 1 to 11, apparatus tests 1 to 4.
extern const std::array<Test, TestCount> TestTable;

// Sections whose converted scores add up to each aptitude score, in aptitude order.
struct AptitudeSections {
    int Count;
    std::array<int, 3> Sections;
};
extern const std::array<AptitudeSections, AptitudeCount> AptitudeSectionTable;

// Added to each aptitude score to form its adjusted score.
constexpr std::array<int32_t, AptitudeCount> Adjustments{8, 8, 8, 8, 10, 10, 10, 12, 12};

// Width, in level cells, of each aptitude's criterion column on the group sheet: the largest
// criterion the sheet can show for that aptitude.
constexpr std::array<int32_t, AptitudeCount> CriterionColumnWidths{5, 5, 5, 3, 3, 2, 2, 2, 2};

// The test whose raw-score entry `rawEntry` (0 to 18) belongs to.
int TestOfRawEntry(int rawEntry);
