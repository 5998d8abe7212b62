#pragma once

#include "ConversionTable.h"

#include <array>
#include <cstdint>
#include <string>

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
