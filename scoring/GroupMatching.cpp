#include "GroupMatching.h"

#include "CoreTexts.h"

#include <algorithm>

const std::array<OccupationalArea, AreaCount> OccupationalAreas{{
    {1, 1, 2},
    {2, 3, 6},
    {3, 7, 10},
    {4, 11, 12},
    {5, 13, 15},
    {6, 16, 17},
    {7, 18, 21},
    {8, 22, 23},
    {9, 24, 26},
    {10, 27, 29},
    {11, 30, 33},
    {12, 34, 35},
    {13, 36, 40},
}};

int32_t EffectiveCriterion(int aptitude, int32_t criterion) {
    return std::clamp<int32_t>(criterion, 0, CriterionColumnWidths[static_cast<size_t>(aptitude)]);
}

std::array<GroupResult, JobCount> MatchOccupationalGroups(const std::array<TJob, JobCount>& jobs,
                                                          const LevelArray& aptLevel,
                                                          const LevelArray& adjLevel) {
    std::array<GroupResult, JobCount> results{};
    for (size_t g = 0; g < JobCount; ++g) {
        GroupResult& result = results[g];
        for (size_t j = 0; j < AptitudeCount; ++j) {
            const int32_t c = EffectiveCriterion(static_cast<int>(j), jobs[g].Criteria[j]);
            if (c == 0) {
                continue;
            }
            result.ShortOnAptitude[j] = aptLevel[j] > 5 - c;
            result.ShortOnAdjusted[j] = adjLevel[j] > 5 - c;
            if (result.ShortOnAptitude[j] && result.Match != GroupMatch::L) {
                result.Match = GroupMatch::m;
            }
            if (result.ShortOnAdjusted[j]) {
                result.Match = GroupMatch::L;
            }
        }
    }
    return results;
}

int AreaOfGroup(int group) {
    for (const OccupationalArea& area : OccupationalAreas) {
        if (group >= area.FirstGroup && group <= area.LastGroup) {
            return area.Number;
        }
    }
    return 0;
}

const std::array<std::string, 6>& shortfallLetters() {
    using CoreTexts::Sjis;
    static const std::array<std::string, 6> letters{std::string(),    Sjis("Ｅ"),
                                                    Sjis("ＤＥ"),     Sjis("ＣＤＥ"),
                                                    Sjis("ＣＣＤＥ"), Sjis("ＢＣＣＤＥ")};
    return letters;
}
