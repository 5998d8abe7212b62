#pragma once

#include "scoring/ScoreSheet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Level index of a score: 0 (Ａ, 125 and above), 1 (Ｂ, 110-124), 2 (upper Ｃ, 100-109),
// 3 (lower Ｃ, 90-99), 4 (Ｄ, 75-89), 5 (Ｅ, 74 and below).
int32_t LevelFromScore(int32_t score);

// A raw-score text read by the defaulting integer rule: empty or not a number reads as 0.
int32_t ReadRawScore(std::string_view text);

// The raw score of a test from the sheet's raw entries: the entry itself, or for apparatus
// tests 1 and 2 the sum of their three trials (wide enough never to overflow).
int64_t TestRawScore(const ScoreSheet& sheet, int test);

// The converted score of `section` for raw score `raw`, or nothing when `raw` lies outside
// 0 to the section's highest raw score (no cell is read then).
std::optional<int32_t> ConvertSection(const ConversionTable& table, int section, int64_t raw);

// Raw scores of the 19 raw entries, each read by ReadRawScore, and converted scores of the 20
// sections.
using RawScores = std::array<int32_t, RawEntryCount>;
using ConvertedScores = std::array<int32_t, SectionCount>;

// Reads the 19 texts of `entries`, in RawEntry order, as ReadRawScore reads each.
void ReadRawScores(const std::string_view* entries, RawScores& raw);

// Converts every section as ConvertAllTests does, from raw scores already read: the way to score
// many examinees without a sheet.
void ConvertRawScores(const ConversionTable& table, const RawScores& raw,
                      ConvertedScores& converted);

// The nine aptitude scores of the converted scores, as ComputeAptitudes sets AptScore.
std::array<int32_t, AptitudeCount> AptitudeScores(const ConvertedScores& converted);

// Converts the sections of one test (0 to 14) from the sheet's RawEntry through its table into
// ConvScore; an out-of-range raw score gives 0.
void ConvertTest(ScoreSheet& sheet, int test);

// Converts every test in order, tests 1 to 11 then apparatus tests 1 to 4.
void ConvertAllTests(ScoreSheet& sheet);

// Text shown for a section's converted score: the number, or "-" when the raw score of its
// test is out of range.
std::string ConvertedScoreText(const ScoreSheet& sheet, int section);

// Computes AptScore, AdjScore, AptLevel and AdjLevel from ConvScore.
void ComputeAptitudes(ScoreSheet& sheet);

// Sum of the nine adjusted scores.
int64_t TotalAdjustedScore(const ScoreSheet& sheet);

// The 18 scores that the profile chart draws: AptScore then AdjScore.
std::array<int32_t, 2 * AptitudeCount> ProfileScores(const ScoreSheet& sheet);
