#include "scoring/GroupMatching.h"

#include "text/CoreTexts.h"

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

namespace {

// True when level index `level` misses effective criterion `c` (0 asks for nothing).
bool MissesCriterion(int32_t level, int32_t c) {
    return c != 0 && level > 5 - c;
}

GroupMatch JudgementOf(bool shortOnAptitude, bool shortOnAdjusted) {
    if (shortOnAdjusted) {
        return GroupMatch::L;
    }
    return shortOnAptitude ? GroupMatch::m : GroupMatch::H;
}

} // namespace

std::array<GroupResult, JobCount> MatchOccupationalGroups(const std::array<TJob, JobCount>& jobs,
                                                          const LevelArray& aptLevel,
                                                          const LevelArray& adjLevel) {
    std::array<GroupResult, JobCount> results{};
    for (size_t g = 0; g < JobCount; ++g) {
        GroupResult& result = results[g];
        bool shortOnAptitude = false;
        bool shortOnAdjusted = false;
        for (size_t j = 0; j < AptitudeCount; ++j) {
            const int32_t c = EffectiveCriterion(static_cast<int>(j), jobs[g].Criteria[j]);
            result.ShortOnAptitude[j] = MissesCriterion(aptLevel[j], c);
            result.ShortOnAdjusted[j] = MissesCriterion(adjLevel[j], c);
            shortOnAptitude = shortOnAptitude || result.ShortOnAptitude[j];
            shortOnAdjusted = shortOnAdjusted || result.ShortOnAdjusted[j];
        }
        result.Match = JudgementOf(shortOnAptitude, shortOnAdjusted);
    }
    return results;
}

GroupJudge::GroupJudge(const std::array<TJob, JobCount>& jobs) {
    for (size_t g = 0; g < JobCount; ++g) {
        criteria_[g] = jobs[g].Criteria;
        for (size_t j = 0; j < AptitudeCount; ++j) {
            const int32_t c = EffectiveCriterion(static_cast<int>(j), jobs[g].Criteria[j]);
            for (int32_t t = 1; t <= c; ++t) {
                reaching_[j][static_cast<size_t>(t)] |= uint64_t{1} << g;
            }
        }
    }
}

bool GroupJudge::Serves(const std::array<TJob, JobCount>& jobs) const {
    for (size_t g = 0; g < JobCount; ++g) {
        if (jobs[g].Criteria != criteria_[g]) {
            return false;
        }
    }
    return true;
}

std::array<GroupMatch, JobCount> GroupJudge::Judge(const LevelArray& aptLevel,
                                                   const LevelArray& adjLevel) const {
    // A level misses effective criterion c when c >= max(1, 6 - level): the groups it misses
    // are those whose criterion reaches that least value (7 for one that none reaches).
    const auto missed = [this](const LevelArray& levels) {
        uint64_t groups = 0;
        for (size_t j = 0; j < AptitudeCount; ++j) {
            const int64_t least = std::clamp<int64_t>(6 - int64_t{levels[j]}, 1, 7);
            groups |= reaching_[j][static_cast<size_t>(least)];
        }
        return groups;
    };
    const uint64_t shortOnAptitude = missed(aptLevel);
    const uint64_t shortOnAdjusted = missed(adjLevel);
    std::array<GroupMatch, JobCount> judgements{};
    for (size_t g = 0; g < JobCount; ++g) {
        // L (2) when the adjusted score misses, else m (1) when the aptitude score does, else H:
        // reckoned without a branch, as the judgements of a class vary from group to group.
        const uint64_t adjusted = (shortOnAdjusted >> g) & 1;
        const uint64_t aptitude = (shortOnAptitude >> g) & 1 & ~adjusted;
        judgements[g] = static_cast<GroupMatch>(2 * adjusted + aptitude);
    }
    return judgements;
}

const GroupJudge& GroupJudges::For(const std::array<TJob, JobCount>& jobs) {
    for (const auto& judge : judges_) {
        if (judge->Serves(jobs)) {
            return *judge;
        }
    }
    judges_.push_back(std::make_unique<GroupJudge>(jobs));
    return *judges_.back();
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
