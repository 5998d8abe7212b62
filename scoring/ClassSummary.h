#pragma once

#include "scoring/GroupMatching.h"
#include "scoring/ScoreSheet.h"

#include <array>
#include <cstdint>
#include <string>

// Exact sums of squares need more than 64 bits; 128-bit integers are an extension of GCC and
// clang, marked as such so that pedantic warnings pass them.
__extension__ typedef __int128 WideInteger;

// The figures of one aptitude over the examinees of a class. Means and standard deviations are
// held in tenths, rounded half away from zero; they and Min/Max mean nothing when Count is 0.
struct AptitudeSummary {
    int32_t Count = 0;
    int64_t MeanTenths = 0; // of the aptitude score
    int64_t SdTenths = 0;   // population standard deviation of the aptitude score
    int64_t AdjustedMeanTenths = 0;
    int64_t AdjustedSdTenths = 0;
    int32_t Min = 0;                                  // lowest aptitude score
    int32_t Max = 0;                                  // highest aptitude score
    std::array<int32_t, LevelCount> Levels{};         // examinees at each level index 0 to 5
    std::array<int32_t, LevelCount> AdjustedLevels{}; // the same by the adjusted level
};

// How many examinees each occupational group judged H, m and L (indexed by GroupMatch).
struct GroupSummary {
    std::string Name; // CP932
    std::array<int32_t, 3> Counts{};
};

// The summary of a class: the examinees counted, the lines left out, the examinees not yet
// scored (left out of every figure), the nine aptitudes G to M and the 40 groups (Groups[0] is
// group 1).
struct ClassSummary {
    int32_t Examinees = 0;
    int32_t Skipped = 0;
    int32_t NotScored = 0;
    bool SampleTables = false; // some examinee was scored with a sample table
    std::array<AptitudeSummary, AptitudeCount> Aptitudes;
    std::array<GroupSummary, JobCount> Groups;
};

// A class's summary under a name, with a note on the conversion tables that scored it (CP932
// texts), as classes are set side by side.
struct LabelledSummary {
    std::string Label;
    std::string Tables;
    ClassSummary Summary;
};

// Gathers the scored examinees of a class one at a time and forms their summary. The sums are
// kept exactly, so every rounded figure is the exact value rounded once.
class ClassSummaryBuilder {
public:
    ClassSummaryBuilder();

    // Counts an examinee from a sheet whose scores and levels are computed; the first one
    // counted also gives the groups their names from its table. A sample table marks the
    // summary as scored with one.
    void Add(const ScoreSheet& sheet);

    // Counts a line that was left out.
    void Skip() { ++skipped_; }

    // Counts an examinee not yet scored, left out of every figure.
    void SkipNotScored() { ++notScored_; }

    // The summary so far; the groups carry the names of `fallbackJobs` when no examinee was added.
    ClassSummary Summary(const std::array<TJob, JobCount>& fallbackJobs) const;

private:
    struct Sums {
        int64_t Sum = 0;
        WideInteger SumOfSquares = 0;
        void Add(int32_t value);
    };
    int32_t count_ = 0;
    int32_t skipped_ = 0;
    int32_t notScored_ = 0;
    bool sampleTables_ = false;
    std::array<Sums, AptitudeCount> aptitude_;
    std::array<Sums, AptitudeCount> adjusted_;
    std::array<int32_t, AptitudeCount> min_{};
    std::array<int32_t, AptitudeCount> max_{};
    std::array<std::array<int32_t, LevelCount>, AptitudeCount> levels_{};
    std::array<std::array<int32_t, LevelCount>, AptitudeCount> adjustedLevels_{};
    std::array<std::array<int32_t, 3>, JobCount> matches_{};
    std::array<std::string, JobCount> names_;
    GroupJudges judges_;
};

// The mean sum / count in tenths, rounded half away from zero; count must be positive.
int64_t MeanInTenths(int64_t sum, int64_t count);

// The population standard deviation in tenths, rounded half away from zero, of `count` values
// with the given sum and sum of squares; count must be positive.
int64_t StandardDeviationInTenths(int64_t sum, WideInteger sumOfSquares, int64_t count);

// Tenths as a decimal text with one decimal place: 1234 -> "123.4", -5 -> "-0.5".
std::string TenthsText(int64_t tenths);

// The full-width letter of an aptitude (0 to 8: "Ｇ" to "Ｍ"), CP932.
const std::string& FullWidthAptitudeLetter(size_t aptitude);
