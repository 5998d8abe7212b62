/*
 * Takes raw score entries through converted section scores to aptitude scores and levels. On a
 * sheet, ConvertAllTests adds up the entries of a test and looks its sections up in the sheet's
 * table; ComputeAptitudes then sums the sections of an aptitude, so it has to run afterwards.
 * ReadRawScores, ConvertRawScores and AptitudeScores follow the same path on plain arrays, without
 * a sheet. A raw score outside a section's range converts to 0 instead of failing.
 */
#include "scoring/Computation.h"

#include "text/IntegerText.h"

#include <algorithm>
#include <limits>

namespace {

// Holds a sum beyond 32 bits at the nearest limit instead of letting it wrap.
int32_t ClampToInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Both ends are included. This check also guards the table lookup, whose cell index is FirstCell
// plus the raw score.
bool RawScoreInRange(int section, int64_t raw) {
    return raw >= 0 && raw <= SectionTable[static_cast<size_t>(section)].HighestRaw;
}

int64_t AptitudeSum(const ConvertedScores& converted, size_t aptitude) {
    const AptitudeSections& parts = AptitudeSectionTable[aptitude];
    int64_t sum = 0;
    // The first Count entries of Sections are the ones in use.
    for (int k = 0; k < parts.Count; ++k) {
        sum += converted[static_cast<size_t>(parts.Sections[static_cast<size_t>(k)])];
    }
    return sum;
}

} // namespace

int32_t LevelFromScore(int32_t score) {
    // The lowest score of Ｄ, lower Ｃ, upper Ｃ, Ｂ and Ａ; below the first is Ｅ. The level of
    // each score from just below the first to the last is looked up, so that scoring a class,
    // whose scores fall anywhere, does not branch on the band.
    constexpr std::array<int32_t, 5> bandFloors{75, 90, 100, 110, 125};
    constexpr int32_t lowest = bandFloors.front() - 1;
    constexpr int32_t highest = bandFloors.back();
    constexpr auto levels = [&bandFloors] {
        std::array<int8_t, highest - lowest + 1> byScore{};
        for (int32_t s = lowest; s <= highest; ++s) {
            // Starts at Ｅ, level 5, and drops by one for each floor reached: a score of 100
            // reaches 75, 90 and 100 and ends at 2, upper Ｃ.
            int8_t level = 5;
            for (const int32_t floor : bandFloors) {
                level = static_cast<int8_t>(level - (s >= floor ? 1 : 0));
            }
            byScore[static_cast<size_t>(s - lowest)] = level;
        }
        return byScore;
    }();
    // Scores outside the table are held at 74 or 125, whose levels, 5 and 0, also apply to
    // everything beyond them.
    return levels[static_cast<size_t>(std::clamp(score, lowest, highest) - lowest)];
}

int32_t ReadRawScore(std::string_view text) {
    return ReadIntegerOr(text, 0);
}

int64_t TestRawScore(const ScoreSheet& sheet, int test) {
    const Test& entry = TestTable[static_cast<size_t>(test)];
    int64_t sum = 0;
    for (int k = 0; k < entry.RawEntries; ++k) {
        sum += ReadRawScore(sheet.RawEntry[static_cast<size_t>(entry.FirstRawEntry + k)]);
    }
    return sum;
}

std::optional<int32_t> ConvertSection(const ConversionTable& table, int section, int64_t raw) {
    if (!RawScoreInRange(section, raw)) {
        return std::nullopt;
    }
    const Section& entry = SectionTable[static_cast<size_t>(section)];
    // FirstCell is the cell for a raw score of 0, and the cells of higher scores follow it in
    // order.
    return table.Cells[static_cast<size_t>(entry.FirstCell + raw)];
}

void ConvertTest(ScoreSheet& sheet, int test) {
    const Test& entry = TestTable[static_cast<size_t>(test)];
    const int64_t raw = TestRawScore(sheet, test);
    for (int s = entry.FirstSection; s < entry.FirstSection + entry.Sections; ++s) {
        // Sections of one test share its raw total but have their own ranges, so one may convert
        // while another gets 0.
        sheet.ConvScore[static_cast<size_t>(s)] = ConvertSection(sheet.Table, s, raw).value_or(0);
    }
}

// `entries` must point to at least RawEntryCount texts.
void ReadRawScores(const std::string_view* entries, RawScores& raw) {
    for (size_t k = 0; k < RawEntryCount; ++k) {
        // Short runs of digits take a quick path; whatever it declines goes to the reader that the
        // sheet's entries also use, with 0 as its fallback.
        const auto digits = TryReadShortDigits(entries[k]);
        raw[k] = digits ? *digits : ReadRawScore(entries[k]);
    }
}

void ConvertRawScores(const ConversionTable& table, const RawScores& raw,
                      ConvertedScores& converted) {
    // Runs by section, so the total of a test with several sections is added up again for each of
    // them. The range rule is that of ConvertSection, with 0 for a total outside it.
    for (size_t s = 0; s < SectionCount; ++s) {
        const Section& section = SectionTable[s];
        const Test& test = TestTable[static_cast<size_t>(section.Test)];
        int64_t testRaw = 0;
        for (int k = 0; k < test.RawEntries; ++k) {
            testRaw += raw[static_cast<size_t>(test.FirstRawEntry + k)];
        }
        converted[s] = testRaw >= 0 && testRaw <= section.HighestRaw
                           ? table.Cells[static_cast<size_t>(section.FirstCell + testRaw)]
                           : 0;
    }
}

std::array<int32_t, AptitudeCount> AptitudeScores(const ConvertedScores& converted) {
    std::array<int32_t, AptitudeCount> scores{};
    for (size_t a = 0; a < AptitudeCount; ++a) {
        scores[a] = ClampToInt32(AptitudeSum(converted, a));
    }
    return scores;
}

void ConvertAllTests(ScoreSheet& sheet) {
    for (int test = 0; test < TestCount; ++test) {
        ConvertTest(sheet, test);
    }
}

std::string ConvertedScoreText(const ScoreSheet& sheet, int section) {
    const int64_t raw = TestRawScore(sheet, SectionTable[static_cast<size_t>(section)].Test);
    // The stored score cannot tell an out-of-range raw score from a table value of 0, so the range
    // is checked again from the entries. The number returned below is the stored one, which
    // requires ConvertTest to have run since the entries last changed.
    if (!RawScoreInRange(section, raw)) {
        return "-";
    }
    return std::to_string(sheet.ConvScore[static_cast<size_t>(section)]);
}

void ComputeAptitudes(ScoreSheet& sheet) {
    for (size_t a = 0; a < AptitudeCount; ++a) {
        const int64_t sum = AptitudeSum(sheet.ConvScore, a);
        sheet.AptScore[a] = ClampToInt32(sum);
        // The adjustment is added to the 64-bit sum, not to the clamped score, so that clamping
        // happens once, at the end.
        sheet.AdjScore[a] = ClampToInt32(sum + Adjustments[a]);
        sheet.AptLevel[a] = LevelFromScore(sheet.AptScore[a]);
        sheet.AdjLevel[a] = LevelFromScore(sheet.AdjScore[a]);
    }
}

// Added in 64 bits, as several scores near the 32-bit limit would overflow a narrower total.
int64_t TotalAdjustedScore(const ScoreSheet& sheet) {
    int64_t total = 0;
    for (int32_t score : sheet.AdjScore) {
        total += score;
    }
    return total;
}

std::array<int32_t, 2 * AptitudeCount> ProfileScores(const ScoreSheet& sheet) {
    std::array<int32_t, 2 * AptitudeCount> scores{};
    std::copy(sheet.AptScore.begin(), sheet.AptScore.end(), scores.begin());
    // The adjusted scores follow the plain ones: with nine aptitudes, 0 to 8 are plain and 9 to 17
    // adjusted, so aptitude a has its adjusted score at a + 9.
    std::copy(sheet.AdjScore.begin(), sheet.AdjScore.end(), scores.begin() + AptitudeCount);
    return scores;
}
