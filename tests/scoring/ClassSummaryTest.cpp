/*
 * Checks the figures of a class: means and standard deviations in whole tenths, their texts, and
 * the builder that gathers sheets one by one into a summary. The arithmetic cases pin the rounding
 * at exact halves and where the numbers outgrow 64 bits; the builder case picks scores whose
 * lowest, highest and levels are easy to tell apart.
 */
#include "scoring/ClassSummary.h"
#include "scoring/Computation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

TEST(ClassSummary, MeansRoundHalvesAwayFromZero) {
    // 1 / 4 is 2.5 tenths and becomes 3, while -1 / 4 becomes -3; -21 / 40 is -5.25 tenths and
    // stays at -5.
    const struct {
        int64_t Sum, Count, Tenths;
    } cases[] = {{1, 4, 3}, {-1, 4, -3}, {1, 20, 1},    {-1, 20, -1}, {3, 40, 1},    {1, 3, 3},
                 {2, 3, 7}, {-2, 3, -7}, {595, 7, 850}, {0, 5, 0},    {-21, 40, -5}, {19, 40, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(MeanInTenths(c.Sum, c.Count), c.Tenths) << c.Sum << " / " << c.Count;
    }
}

TEST(ClassSummary, StandardDeviationsAreThePopulationsRoundedOnce) {
    // {0, 1}: 0.5; {0, 0, 0, 1}: 0.433; {130, 115, 105, 95, 80, 70, 0}: 39.46; one value: 0.
    // 65 zeros, one 2 and fourteen 3s: exactly 1.15, whose half goes up to 1.2.
    // The last: 46 scores of about 130 million whose deviation lies a hair above 130324501.45,
    // which the floating-point estimate puts below it.
    const struct {
        int64_t Sum;
        // The deviation is sqrt(Count * SumOfSquares - Sum * Sum) / Count: 80 * 130 - 44 * 44 =
        // 8464, whose root 92 over 80 is 1.15. In the last case that product is about 3.6e19, past
        // 64 bits.
        WideInteger SumOfSquares;
        int64_t Count, Tenths;
    } cases[] = {{1, 1, 2, 5},
                 {1, 1, 4, 4},
                 {595, 61475, 7, 395},
                 {7, 49, 1, 0},
                 {-3, 5, 2, 5},
                 {44, 130, 80, 12},
                 {17, 781285881196788403, 46, 1303245015}};
    for (const auto& c : cases) {
        EXPECT_EQ(StandardDeviationInTenths(c.Sum, c.SumOfSquares, c.Count), c.Tenths) << c.Sum;
    }
    // Classes of 40 zeros and ones: the exact rule agrees with the floating-point formula.
    for (int64_t ones = 0; ones <= 40; ++ones) {
        const double mean = ones / 40.0;
        const double sd = std::sqrt(mean - mean * mean);
        // Zeros and ones equal their squares, so both sums are the same number. No count from 0 to
        // 40 lands on a half tenth, where llround could tip either way.
        EXPECT_EQ(StandardDeviationInTenths(ones, ones, 40), std::llround(sd * 10)) << ones;
    }
}

TEST(ClassSummary, TenthsTexts) {
    EXPECT_EQ(TenthsText(1234), "123.4");
    EXPECT_EQ(TenthsText(0), "0.0");
    // -5 / 10 is 0 in whole numbers and loses the sign, so the minus has to be written separately.
    EXPECT_EQ(TenthsText(-5), "-0.5");
    EXPECT_EQ(TenthsText(-1230), "-123.0");
}

TEST(ClassSummary, BuilderKeepsLowestHighestAndTheNamesOfTheFirstTable) {
    auto sheet = std::make_unique<ScoreSheet>();
    ClassSummaryBuilder builder;
    std::array<TJob, JobCount> fallback;
    fallback[0].Name = "fallback";
    EXPECT_EQ(builder.Summary(fallback).Groups[0].Name, "fallback");
    for (const int32_t score : {100, 140, 60}) {
        sheet->Table.Jobs[0].Name = "table" + std::to_string(score);
        sheet->AptScore.fill(score);
        sheet->AdjScore.fill(score + 1);
        sheet->AptLevel.fill(LevelFromScore(score));
        sheet->AdjLevel.fill(LevelFromScore(score + 1));
        // The sheet is overwritten on the next round, so Add must take what it needs at once.
        builder.Add(*sheet);
    }
    builder.Skip();
    const ClassSummary summary = builder.Summary(fallback);
    EXPECT_EQ(summary.Examinees, 3);
    EXPECT_EQ(summary.Skipped, 1);
    EXPECT_EQ(summary.Groups[0].Name, "table100");
    EXPECT_EQ(summary.Aptitudes[AptF].Min, 60);
    EXPECT_EQ(summary.Aptitudes[AptF].Max, 140);
    EXPECT_EQ(summary.Aptitudes[AptF].MeanTenths, 1000);
    EXPECT_EQ(summary.Aptitudes[AptF].AdjustedMeanTenths, 1010);
    // 100 is level 2, 140 level 0 and 60 level 5.
    EXPECT_EQ(summary.Aptitudes[AptF].Levels, (std::array<int32_t, LevelCount>{1, 0, 1, 0, 0, 1}));

    // A class whose scores are all below zero (a table may convert to negative scores).
    ClassSummaryBuilder negative;
    for (const int32_t score : {-20, -5, -12}) {
        sheet->AptScore.fill(score);
        negative.Add(*sheet);
    }
    // A highest score that started from 0 would wrongly stay there.
    EXPECT_EQ(negative.Summary(fallback).Aptitudes[AptF].Max, -5);
    EXPECT_EQ(negative.Summary(fallback).Aptitudes[AptF].Min, -20);
}

} // namespace
