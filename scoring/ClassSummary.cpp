/*
 * Gathers scored sheets into running sums, extremes and counts by aptitude and by group, and turns
 * them into a summary with means and deviations in tenths. Add updates the state one examinee at a
 * time; Summary reads it without changing it, so it may be called between additions. The free
 * functions below do the rounding and turn tenths into text.
 */
#include "scoring/ClassSummary.h"

#include "text/CoreTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using Wide = WideInteger;

// Beyond this, 400 * variance term would not fit in 128 bits; the estimate alone is then used.
constexpr Wide LargestExactTerm = static_cast<Wide>(1) << 116;

Wide Square(Wide value) {
    return value * value;
}

} // namespace

void ClassSummaryBuilder::Sums::Add(int32_t value) {
    Sum += value;
    SumOfSquares += Square(value);
}

ClassSummaryBuilder::ClassSummaryBuilder() = default;

void ClassSummaryBuilder::Add(const ScoreSheet& sheet) {
    sampleTables_ = sampleTables_ || sheet.Table.Sample;
    if (count_ == 0) {
        for (size_t g = 0; g < JobCount; ++g) {
            names_[g] = sheet.Table.Jobs[g].Name;
        }
    }
    for (size_t a = 0; a < AptitudeCount; ++a) {
        const int32_t score = sheet.AptScore[a];
        aptitude_[a].Add(score);
        adjusted_[a].Add(sheet.AdjScore[a]);
        // The first examinee sets both extremes, because the zeros they start from are not scores.
        min_[a] = count_ == 0 ? score : std::min(min_[a], score);
        max_[a] = count_ == 0 ? score : std::max(max_[a], score);
        // Clamped so that the index stays within the row: a level of -1 counts as 0, one of 7 as
        // 5.
        ++levels_[a][static_cast<size_t>(std::clamp(sheet.AptLevel[a], 0, LevelCount - 1))];
        ++adjustedLevels_[a][static_cast<size_t>(std::clamp(sheet.AdjLevel[a], 0, LevelCount - 1))];
    }
    // Judged by the jobs of the sheet's own table, even though the names come from the first
    // sheet.
    const auto judgements = judges_.For(sheet.Table.Jobs).Judge(sheet.AptLevel, sheet.AdjLevel);
    for (size_t g = 0; g < JobCount; ++g) {
        ++matches_[g][static_cast<size_t>(judgements[g])];
    }
    // Raised last, since the tests for the first examinee above rely on it still being 0.
    ++count_;
}

ClassSummary ClassSummaryBuilder::Summary(const std::array<TJob, JobCount>& fallbackJobs) const {
    ClassSummary summary;
    summary.Examinees = count_;
    summary.Skipped = skipped_;
    summary.NotScored = notScored_;
    summary.SampleTables = sampleTables_;
    // With no examinees the loop does not run, which leaves the figures at zero and avoids
    // dividing by a count of 0.
    for (size_t a = 0; a < AptitudeCount && count_ > 0; ++a) {
        AptitudeSummary& s = summary.Aptitudes[a];
        s.Count = count_;
        s.MeanTenths = MeanInTenths(aptitude_[a].Sum, count_);
        s.SdTenths = StandardDeviationInTenths(aptitude_[a].Sum, aptitude_[a].SumOfSquares, count_);
        s.AdjustedMeanTenths = MeanInTenths(adjusted_[a].Sum, count_);
        s.AdjustedSdTenths =
            StandardDeviationInTenths(adjusted_[a].Sum, adjusted_[a].SumOfSquares, count_);
        s.Min = min_[a];
        s.Max = max_[a];
        s.Levels = levels_[a];
        s.AdjustedLevels = adjustedLevels_[a];
    }
    for (size_t g = 0; g < JobCount; ++g) {
        summary.Groups[g].Name = count_ > 0 ? names_[g] : fallbackJobs[g].Name;
        summary.Groups[g].Counts = matches_[g];
    }
    return summary;
}

int64_t MeanInTenths(int64_t sum, int64_t count) {
    // Adding half the divisor to the magnitude rounds halves away from zero, as the division
    // truncates: a sum of 7 over 4 gives (140 + 4) / 8 = 18, that is 1.8, and -7 gives -18.
    const Wide magnitude =
        (20 * static_cast<Wide>(sum < 0 ? -static_cast<Wide>(sum) : sum) + count) /
        (2 * static_cast<Wide>(count));
    return static_cast<int64_t>(sum < 0 ? -magnitude : magnitude);
}

// The largest k with (2k - 1)^2 n^2 <= 400 V, where V = n * sumOfSquares - sum^2: that is
// floor(10 * sqrt(V) / n + 1/2), found from an estimate and settled exactly.
int64_t StandardDeviationInTenths(int64_t sum, WideInteger sumOfSquares, int64_t count) {
    const Wide n = count;
    const Wide variance = std::max<Wide>(0, n * sumOfSquares - Square(sum));
    const long double estimate =
        std::floor(10.0L * std::sqrt(static_cast<long double>(variance)) / count + 0.5L);
    auto k = static_cast<int64_t>(estimate);
    // 400 is less than 2^9, so up to this bound 400 * variance stays below 2^125.
    if (variance > LargestExactTerm) {
        return k;
    }
    // For the values 1 and 2, V is 2 * 5 - 9 = 1: 5 fits, as 81 * 4 = 324 <= 400, and 6 does not,
    // as 121 * 4 = 484, so the deviation is 0.5. Candidates up to 0 fit outright; otherwise 0
    // would fail when V is 0, because (2 * 0 - 1)^2 is 1.
    const auto fits = [&](int64_t candidate) {
        return candidate <= 0 ||
               Square(2 * static_cast<Wide>(candidate) - 1) * Square(n) <= 400 * variance;
    };
    // The floating-point estimate may miss on either side of a rounding boundary, so k is first
    // lowered until it fits and then raised as far as it still does.
    while (!fits(k)) {
        --k;
    }
    while (fits(k + 1)) {
        ++k;
    }
    return k;
}

std::string TenthsText(int64_t tenths) {
    // Taken as unsigned so that the smallest int64_t can be negated; the sign is added apart,
    // since -5 / 10 is 0 and would lose it.
    const uint64_t magnitude =
        tenths < 0 ? 0 - static_cast<uint64_t>(tenths) : static_cast<uint64_t>(tenths);
    return (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." +
           std::to_string(magnitude % 10);
}

const std::string& FullWidthAptitudeLetter(size_t aptitude) {
    static const std::array<std::string, AptitudeCount> letters = [] {
        std::array<std::string, AptitudeCount> texts;
        // The order is that of the aptitude indexes, which callers must keep below AptitudeCount.
        const char* const utf8[] = {"Ｇ", "Ｖ", "Ｎ", "Ｑ", "Ｓ", "Ｐ", "Ｋ", "Ｆ", "Ｍ"};
        for (size_t a = 0; a < AptitudeCount; ++a) {
            texts[a] = CoreTexts::Sjis(utf8[a]);
        }
        return texts;
    }();
    return letters[aptitude];
}
