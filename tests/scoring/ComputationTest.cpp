/*
 * Follows a sheet through scoring: raw entries are read as numbers, looked up in the conversion
 * table section by section, summed into aptitude scores, adjusted and graded into levels. Most
 * conversion cases use a table whose cells hold their own index plus 1000, so a result tells which
 * cell was read. ConvertTest or ConvertAllTests has to fill ConvScore before ComputeAptitudes sums
 * it; the aptitude cases set ConvScore directly instead. Entries out of range, malformed texts and
 * sums beyond 32 bits are covered at each stage.
 */
#include "scoring/Computation.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The ends of the range of a score, at which sums that outgrow it must stop.
constexpr int32_t Max32 = std::numeric_limits<int32_t>::max();
constexpr int32_t Min32 = std::numeric_limits<int32_t>::min();

// A sheet whose table holds 1000 + cell index in every cell, so the cell read shows.
ScoreSheet NumberedSheet() {
    ScoreSheet sheet;
    for (size_t cell = 0; cell < CellCount; ++cell) {
        // Starting at 1000 keeps the value of cell 0 apart from the 0 that a rejected raw score
        // leaves.
        sheet.Table.Cells[cell] = static_cast<int32_t>(1000 + cell);
    }
    return sheet;
}

// The six level letters are full-width CP932; the upper and the lower Ｃ look alike.
TEST(LevelLetters, AreFullWidthCp932) {
    // The letters cannot tell level 2 from level 3; only the level's number does.
    EXPECT_EQ(DefaultLevelLetters()[2], DefaultLevelLetters()[3]);
    EXPECT_EQ(DefaultLevelLetters()[5], "\x82\x64");
}

TEST(Conversion, EverySectionReadsItsOwnCellsOnly) {
    const ScoreSheet sheet = NumberedSheet();
    for (int s = 0; s < SectionCount; ++s) {
        const Section& section = SectionTable[static_cast<size_t>(s)];
        EXPECT_EQ(ConvertSection(sheet.Table, s, 0), 1000 + section.FirstCell) << s;
        EXPECT_EQ(ConvertSection(sheet.Table, s, section.HighestRaw),
                  1000 + section.FirstCell + section.HighestRaw)
            << s;
        // The next cell belongs to the following section, so one raw score too many must be
        // refused, not read: section 8 starts at 502 and ends at 530, and 531 is the first cell of
        // section 9.
        EXPECT_EQ(ConvertSection(sheet.Table, s, section.HighestRaw + 1), std::nullopt) << s;
        EXPECT_EQ(ConvertSection(sheet.Table, s, -1), std::nullopt) << s;
        // Cut to 32 bits this would be 0, a valid raw score, so the range check has to see all 64
        // bits.
        EXPECT_EQ(ConvertSection(sheet.Table, s, int64_t{1} << 40), std::nullopt) << s;
    }
    // The sections lie back to back: the last cell of the last section is 1091.
    EXPECT_EQ(SectionTable.back().FirstCell + SectionTable.back().HighestRaw, 1091);
}

struct EntryCase {
    const char* text;
    int32_t convScore; // of section 0, test 1
    const char* shown;
};

void PrintTo(const EntryCase& c, std::ostream* out) {
    *out << "'" << c.text << "'";
}

class Test1Entry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(Test1Entry, ConvertsOrShowsDash) {
    ScoreSheet sheet = NumberedSheet();
    // A leftover from an earlier conversion: an entry out of range must overwrite it with 0, not
    // leave it standing.
    sheet.ConvScore[0] = 77;
    sheet.RawEntry[0] = GetParam().text;
    ConvertTest(sheet, 0);
    EXPECT_EQ(sheet.ConvScore[0], GetParam().convScore);
    EXPECT_EQ(ConvertedScoreText(sheet, 0), GetParam().shown);
    // Converting leaves the entry as it was typed, even when it is no number.
    EXPECT_EQ(sheet.RawEntry[0], GetParam().text);
}

// Two kinds of bad entry differ: a number out of range, such as 181 or -1, gives 0 and a dash,
// while a text that is no number reads as raw score 0 and so gives cell 0. A leading space is
// accepted, a trailing one is not; $B4 is hexadecimal for 180; 99999999999 does not fit 32 bits
// and counts as no number.
INSTANTIATE_TEST_SUITE_P(
    Cases, Test1Entry,
    ::testing::Values(EntryCase{"180", 1180, "1180"}, EntryCase{"0", 1000, "1000"},
                      EntryCase{"181", 0, "-"}, EntryCase{"-1", 0, "-"},
                      EntryCase{"", 1000, "1000"}, EntryCase{"abc", 1000, "1000"},
                      EntryCase{" 12", 1012, "1012"}, EntryCase{"12 ", 1000, "1000"},
                      EntryCase{"$B4", 1180, "1180"}, EntryCase{"99999999999", 1000, "1000"}));

struct TrialCase {
    std::array<const char*, 3> trials;
    int64_t sum;
    int32_t convScore;
    const char* shown;
};

void PrintTo(const TrialCase& c, std::ostream* out) {
    *out << c.trials[0] << " " << c.trials[1] << " " << c.trials[2];
}

class Apparatus1Trials : public ::testing::TestWithParam<TrialCase> {};

TEST_P(Apparatus1Trials, SumTheThreeTrials) {
    ScoreSheet sheet = NumberedSheet();
    for (size_t k = 0; k < 3; ++k) {
        // Entries 11 to 13 are the three trials of test 11, whose sum converts into section 14.
        sheet.RawEntry[11 + k] = GetParam().trials[k];
    }
    ConvertTest(sheet, 11);
    EXPECT_EQ(TestRawScore(sheet, 11), GetParam().sum);
    EXPECT_EQ(sheet.ConvScore[14], GetParam().convScore);
    EXPECT_EQ(ConvertedScoreText(sheet, 14), GetParam().shown);
}

// Only the sum is checked against the range, so -10, 5 and 5 pass as 0. The last sum, -4294967295,
// would wrap to 1 in 32 bits and read cell 701; kept in 64 bits it is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, Apparatus1Trials,
    ::testing::Values(TrialCase{{"50", "50", "44"}, 144, 1844, "1844"},
                      TrialCase{{"50", "50", "45"}, 145, 0, "-"},
                      TrialCase{{"", "x", "3"}, 3, 1703, "1703"},
                      TrialCase{{"-10", "5", "5"}, 0, 1700, "1700"},
                      TrialCase{{"2147483647", "2147483647", "2147483647"}, 6442450941, 0, "-"},
                      TrialCase{{"-2147483648", "-2147483648", "1"}, -4294967295, 0, "-"}));

TEST(Conversion, TwoSectionTestsConvertBothWithOneRawScore) {
    ScoreSheet sheet = NumberedSheet();
    sheet.RawEntry[8] = "28";
    // Too high for both sections of this test, so sections 10 and 11 both end at 0.
    sheet.RawEntry[9] = "49";
    ConvertAllTests(sheet);
    EXPECT_EQ(sheet.ConvScore[8], 1000 + 502 + 28);
    EXPECT_EQ(sheet.ConvScore[9], 1000 + 531 + 28);
    EXPECT_EQ(sheet.ConvScore[10], 0);
    EXPECT_EQ(sheet.ConvScore[11], 0);
    EXPECT_EQ(ConvertedScoreText(sheet, 11), "-");
    EXPECT_EQ(sheet.ConvScore[12], 1000 + 658); // empty entries read cell 0
    EXPECT_EQ(sheet.ConvScore[17], 1000 + 1041);
}

TEST(Conversion, ApparatusTest2UsesItsOwnTrials) {
    ScoreSheet sheet = NumberedSheet();
    sheet.RawEntry[14] = "1";
    sheet.RawEntry[15] = "2";
    sheet.RawEntry[16] = "3";
    // The third trial of the test before, right next to entry 14: a trial range off by one would
    // shift both sums, 100 and 1 + 2 + 3 = 6.
    sheet.RawEntry[13] = "100";
    ConvertAllTests(sheet);
    EXPECT_EQ(sheet.ConvScore[15], 1000 + 845 + 6);
    EXPECT_EQ(sheet.ConvScore[14], 1000 + 700 + 100);
}

// Scoring from raw scores read once gives what the sheet's own steps give, also for entries out
// of range, negative, not numbers, hexadecimal, and sums of trials beyond 32 bits.
TEST(Conversion, RawScoresGiveTheSheetsConvertedAndAptitudeScores) {
    const std::vector<std::array<const char*, 3>> entries = {
        {"0", "12", "x"},         {"50", "50", "44"},      {"50", "50", "45"},
        {"-1", " 7", "$1F"},      {"2147483647", "1", ""}, {"-2147483648", "-1", "0x10"},
        {"999999999", "55", "7 "}};
    for (size_t variant = 0; variant < entries.size(); ++variant) {
        ScoreSheet sheet = NumberedSheet();
        std::array<std::string_view, RawEntryCount> texts;
        for (size_t k = 0; k < RawEntryCount; ++k) {
            // Each entry moves down one row per variant and so meets all seven rows, always in its
            // own column k % 3.
            sheet.RawEntry[k] = entries[(variant + k) % entries.size()][k % 3];
            // A view into the sheet's own string, so the entries must stay unchanged until
            // ReadRawScores has read them.
            texts[k] = sheet.RawEntry[k];
        }
        ConvertAllTests(sheet);
        // Sums the converted scores, so it has to come after ConvertAllTests.
        ComputeAptitudes(sheet);
        RawScores raw{};
        ReadRawScores(texts.data(), raw);
        ConvertedScores converted{};
        ConvertRawScores(sheet.Table, raw, converted);
        EXPECT_EQ(converted, sheet.ConvScore) << variant;
        EXPECT_EQ(AptitudeScores(converted), sheet.AptScore) << variant;
    }
}

struct LevelCase {
    int32_t score;
    int32_t level;
};

void PrintTo(const LevelCase& c, std::ostream* out) {
    *out << c.score;
}

class LevelBands : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelBands, GradeScores) {
    EXPECT_EQ(LevelFromScore(GetParam().score), GetParam().level) << GetParam().score;
}

// Each band is tried at its lower and upper edge, and the lower edge belongs to the band: 89 is
// still level 4, 90 already level 3. The open bands at both ends run to the limits of int32_t.
INSTANTIATE_TEST_SUITE_P(Edges, LevelBands,
                         ::testing::Values(LevelCase{Min32, 5}, LevelCase{-5, 5}, LevelCase{74, 5},
                                           LevelCase{75, 4}, LevelCase{89, 4}, LevelCase{90, 3},
                                           LevelCase{99, 3}, LevelCase{100, 2}, LevelCase{109, 2},
                                           LevelCase{110, 1}, LevelCase{124, 1}, LevelCase{125, 0},
                                           LevelCase{Max32, 0}));

TEST(Aptitudes, AllZeroGivesTheAdjustmentsAndLevelE) {
    ScoreSheet sheet;
    ComputeAptitudes(sheet);
    EXPECT_EQ(sheet.AptScore, (std::array<int32_t, 9>{}));
    EXPECT_EQ(sheet.AdjScore, (std::array<int32_t, 9>{8, 8, 8, 8, 10, 10, 10, 12, 12}));
    // With no scores the total is that of the adjustments alone: 4 * 8 + 3 * 10 + 2 * 12.
    EXPECT_EQ(TotalAdjustedScore(sheet), 86);
    EXPECT_EQ(sheet.AptLevel, (std::array<int32_t, 9>{5, 5, 5, 5, 5, 5, 5, 5, 5}));
    EXPECT_EQ(sheet.AdjLevel, sheet.AptLevel);
}

TEST(Aptitudes, SumTheirSections) {
    ScoreSheet sheet;
    for (size_t s = 0; s < SectionCount; ++s) {
        // With one bit per section, a sum shows exactly which sections went into it: 8, 10 and 12
        // give 256 + 1024 + 4096 = 5376. A section left out, added twice or put under another
        // aptitude changes the number.
        sheet.ConvScore[s] = int32_t{1} << s; // each section one bit
    }
    ComputeAptitudes(sheet);
    const auto bits = [](std::initializer_list<int> sections) {
        int32_t sum = 0;
        for (int s : sections) {
            sum += int32_t{1} << s;
        }
        return sum;
    };
    const std::array<int32_t, 9> expected{bits({8, 10, 12}), bits({7, 11}),  bits({6, 13}),
                                          bits({3}),         bits({5, 9}),   bits({2, 4}),
                                          bits({0, 1}),      bits({16, 17}), bits({14, 15})};
    EXPECT_EQ(sheet.AptScore, expected);
    for (size_t a = 0; a < AptitudeCount; ++a) {
        EXPECT_EQ(sheet.AdjScore[a], expected[a] + Adjustments[a]);
    }
    const auto scores = ProfileScores(sheet);
    // The nine aptitude scores come first and the nine adjusted ones after them, so aptitude 4
    // stands at 4 and at 4 + 9 = 13.
    EXPECT_EQ(scores[4], sheet.AptScore[AptS]);
    EXPECT_EQ(scores[13], sheet.AdjScore[AptS]);
}

TEST(Aptitudes, LevelsOfAptitudeAndAdjustedScores) {
    ScoreSheet sheet;
    sheet.ConvScore[3] = 95;  // Q: 95 is lower Ｃ, adjusted 103 upper Ｃ
    sheet.ConvScore[0] = -40; // K from a negative converted score
    sheet.ConvScore[1] = 10;
    ComputeAptitudes(sheet);
    EXPECT_EQ(sheet.AptLevel[AptQ], 3);
    EXPECT_EQ(sheet.AdjLevel[AptQ], 2);
    EXPECT_EQ(sheet.AptScore[AptK], -30);
    EXPECT_EQ(sheet.AdjScore[AptK], -20);
    // The adjustments of all nine aptitudes, 86, count even where nothing was scored; with 95 and
    // -30 the total is 151.
    EXPECT_EQ(TotalAdjustedScore(sheet), 86 + 95 - 30);
}

TEST(Aptitudes, HugeConvertedScoresClampInsteadOfOverflowing) {
    ScoreSheet sheet;
    for (int s : {8, 10, 12}) {
        sheet.ConvScore[static_cast<size_t>(s)] = Max32;
    }
    for (int s : {7, 11}) {
        sheet.ConvScore[static_cast<size_t>(s)] = Min32;
    }
    sheet.ConvScore[3] = Max32;
    ComputeAptitudes(sheet);
    EXPECT_EQ(sheet.AptScore[AptG], Max32);
    EXPECT_EQ(sheet.AdjScore[AptG], Max32);
    EXPECT_EQ(sheet.AptScore[AptV], Min32);
    // The adjustment is added to the full sum before clamping: -4294967296 + 8 is still below the
    // range and stops at Min32. Added to the clamped score it would give Min32 + 8.
    EXPECT_EQ(sheet.AdjScore[AptV], Min32);
    EXPECT_EQ(sheet.AdjScore[AptQ], Max32);
    EXPECT_EQ(sheet.AptLevel[AptG], 0);
    EXPECT_EQ(sheet.AdjLevel[AptV], 5);
}

} // namespace
