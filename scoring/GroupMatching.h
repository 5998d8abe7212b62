#pragma once

#include "scoring/ConversionTable.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Judgement of one occupational group; the value is also the position of its letter in "ＨｍＬ".
enum class GroupMatch : int { H = 0, m = 1, L = 2 };

struct GroupResult {
    GroupMatch Match = GroupMatch::H;
    std::array<bool, AptitudeCount> ShortOnAptitude{}; // aptitude score misses the criterion
    std::array<bool, AptitudeCount> ShortOnAdjusted{}; // adjusted score misses it too
};

using LevelArray = std::array<int32_t, AptitudeCount>;

// The criterion that is judged and drawn: the table's value limited to 0 to the width of the
// aptitude's column on the group sheet, so a malformed table can neither reach outside
// its column nor index past the short-fall letters.
int32_t EffectiveCriterion(int aptitude, int32_t criterion);

// Judges each of the 40 groups (result[0] is group 1) from the level indexes of the aptitude
// and adjusted scores: L when an adjusted score misses a criterion, else m when an aptitude
// score misses one, else H. Pure.
std::array<GroupResult, JobCount> MatchOccupationalGroups(const std::array<TJob, JobCount>& jobs,
                                                          const LevelArray& aptLevel,
                                                          const LevelArray& adjLevel);

// The judgements of MatchOccupationalGroups for the groups of one table, without the
// shortfalls, prepared once so that each examinee costs a few mask operations.
class GroupJudge {
public:
    explicit GroupJudge(const std::array<TJob, JobCount>& jobs);

    // True when `jobs` hold the criteria this judge was prepared from.
    bool Serves(const std::array<TJob, JobCount>& jobs) const;

    // The judgement of each group (result[0] is group 1), as MatchOccupationalGroups judges.
    std::array<GroupMatch, JobCount> Judge(const LevelArray& aptLevel,
                                           const LevelArray& adjLevel) const;

private:
    using Criteria = std::array<int32_t, AptitudeCount>;
    // Bit g of reaching_[j][t] is set when group g's effective criterion on aptitude j is t
    // or more (t from 1; entries 6 and 7 stay empty).
    std::array<std::array<uint64_t, 8>, AptitudeCount> reaching_{};
    std::array<Criteria, JobCount> criteria_{};
};

// The judge of each table's groups met so far: a file's examinees use one or two tables.
class GroupJudges {
public:
    const GroupJudge& For(const std::array<TJob, JobCount>& jobs);

private:
    std::vector<std::unique_ptr<GroupJudge>> judges_;
};

// One area of consecutive groups on the group sheet.
struct OccupationalArea {
    int Number;
    int FirstGroup; // 1-based
    int LastGroup;
};
constexpr int AreaCount = 13;
extern const std::array<OccupationalArea, AreaCount> OccupationalAreas;

// The area (1 to 13) that group `group` (1 to 40) belongs to.
int AreaOfGroup(int group);

// Entry c (0 to 5): the c full-width letters of the levels that miss criterion c, CP932.
const std::array<std::string, 6>& shortfallLetters();
