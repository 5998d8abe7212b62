/*
 * Checks how level arrays are judged against the criteria of the 40 groups: H when the aptitude
 * levels meet the criteria, m when the adjusted levels make good what the aptitude levels miss, L
 * when an aptitude misses on both. A higher criterion demands a lower level index. The full
 * matching also reports which aptitudes fall short, GroupJudge must reach the same verdicts from
 * criteria prepared once, and GroupJudges hands out one judge per set of criteria. The area ranges
 * and the shortfall letters are checked at the end.
 */
#include "scoring/GroupMatching.h"
#include "Sjis.h"
#include "scoring/Computation.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace {

LevelArray Levels(int32_t level) {
    LevelArray levels;
    levels.fill(level);
    return levels;
}

// Only the job at index 0 gets criteria. The others stay at zero, which asks nothing, so callers
// read the result at index 0.
std::array<TJob, JobCount> JobsWithFirst(std::array<int32_t, AptitudeCount> criteria) {
    std::array<TJob, JobCount> jobs{};
    jobs[0].Criteria = criteria;
    return jobs;
}

TEST(GroupMatching, GroupWithoutCriteriaIsMetWhateverTheLevels) {
    for (int32_t level = 0; level < LevelCount; ++level) {
        for (const GroupResult& result :
             MatchOccupationalGroups({}, Levels(level), Levels(level))) {
            EXPECT_EQ(result.Match, GroupMatch::H);
            EXPECT_EQ(result.ShortOnAptitude, (std::array<bool, 9>{}));
            EXPECT_EQ(result.ShortOnAdjusted, (std::array<bool, 9>{}));
        }
    }
}

TEST(GroupMatching, AllScoresZeroMissEveryGroupWithACriterion) {
    std::array<TJob, JobCount> jobs{};
    for (size_t g = 0; g < JobCount; ++g) {
        // The criterion moves through the aptitudes, so group index 10 has it on aptitude 1.
        // Criterion 1 is met by level indexes 0 to 4, and index 5 misses it.
        jobs[g].Criteria[g % AptitudeCount] = 1;
    }
    // The loop gave this group a criterion on aptitude 39 % 9 = 3; clearing it leaves one group
    // that asks nothing.
    jobs[39].Criteria = {};
    const auto results = MatchOccupationalGroups(jobs, Levels(5), Levels(5));
    for (size_t g = 0; g + 1 < JobCount; ++g) {
        EXPECT_EQ(results[g].Match, GroupMatch::L) << g;
    }
    EXPECT_EQ(results[39].Match, GroupMatch::H);
}

struct CriterionCase {
    int32_t criterion;
    int32_t aptScore; // for G; the adjusted score is 8 higher
    GroupMatch match;
    bool shortOnAptitude;
    bool shortOnAdjusted;
};

// GoogleTest finds this by name and argument type and uses it to show a failing case as readable
// text.
void PrintTo(const CriterionCase& c, std::ostream* out) {
    *out << "criterion " << c.criterion << ", score " << c.aptScore;
}

class CriterionOnG : public ::testing::TestWithParam<CriterionCase> {};

TEST_P(CriterionOnG, JudgesByLevelIndex) {
    const CriterionCase& c = GetParam();
    const auto results =
        MatchOccupationalGroups(JobsWithFirst({c.criterion}), Levels(0), Levels(0));
    // Only G has a criterion here, so its level alone decides the verdict.
    LevelArray apt = Levels(0);
    LevelArray adj = Levels(0);
    apt[AptG] = LevelFromScore(c.aptScore);
    adj[AptG] = LevelFromScore(c.aptScore + Adjustments[AptG]);
    const GroupResult result = MatchOccupationalGroups(JobsWithFirst({c.criterion}), apt, adj)[0];
    EXPECT_EQ(result.Match, c.match);
    EXPECT_EQ(result.ShortOnAptitude[AptG], c.shortOnAptitude);
    EXPECT_EQ(result.ShortOnAdjusted[AptG], c.shortOnAdjusted);
    EXPECT_EQ(results[0].Match, GroupMatch::H);
}

// For criterion 1 the edge is 75: 67 misses it but 67 + 8 = 75 meets it, giving m, while 66 + 8 =
// 74 misses as well, giving L. For criterion 5 the edge is 125, and 116 + 8 = 124 is still short.
// Criterion 0 accepts even -100.
INSTANTIATE_TEST_SUITE_P(Edges, CriterionOnG,
                         ::testing::Values(CriterionCase{1, 75, GroupMatch::H, false, false},
                                           CriterionCase{1, 67, GroupMatch::m, true, false},
                                           CriterionCase{1, 66, GroupMatch::L, true, true},
                                           CriterionCase{3, 100, GroupMatch::H, false, false},
                                           CriterionCase{3, 95, GroupMatch::m, true, false},
                                           CriterionCase{3, 91, GroupMatch::L, true, true},
                                           CriterionCase{5, 125, GroupMatch::H, false, false},
                                           CriterionCase{5, 124, GroupMatch::m, true, false},
                                           CriterionCase{5, 116, GroupMatch::L, true, true},
                                           CriterionCase{0, -100, GroupMatch::H, false, false}));

TEST(GroupMatching, CriterionBandsFollowTheLevelIndexes) {
    // Criterion c is met by level indexes 0 to 5 - c, on either kind of score.
    for (int32_t c = 1; c <= 5; ++c) {
        for (int32_t level = 0; level < LevelCount; ++level) {
            const auto result =
                MatchOccupationalGroups(JobsWithFirst({c}), Levels(level), Levels(level))[0];
            // The same levels serve as both scores, so a miss is a miss on both and m cannot
            // occur. Criterion 3 accepts indexes 0 to 2 and gives L from 3 on.
            EXPECT_EQ(result.Match, level <= 5 - c ? GroupMatch::H : GroupMatch::L)
                << c << " " << level;
        }
    }
}

TEST(GroupMatching, OneMissByTheAdjustedScoreMakesL) {
    LevelArray apt = Levels(0);
    LevelArray adj = Levels(0);
    apt[AptV] = 3; // m on V
    apt[AptM] = 5; // L on M
    adj[AptM] = 5;
    apt[AptQ] = 4; // m on Q too: L stays whatever the order of visits
    // These criteria accept level indexes up to 2 on V, 3 on Q and 4 on M, so the levels 3, 4 and
    // 5 set above each miss by one step.
    const auto jobs = JobsWithFirst({0, 3, 0, 2, 0, 0, 0, 0, 1});
    const GroupResult result = MatchOccupationalGroups(jobs, apt, adj)[0];
    EXPECT_EQ(result.Match, GroupMatch::L);
    EXPECT_EQ(result.ShortOnAptitude, (std::array<bool, 9>{0, 1, 0, 1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(result.ShortOnAdjusted, (std::array<bool, 9>{0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

// An L on any aptitude stays L when any later aptitude misses on its aptitude score only.
TEST(GroupMatching, ALaterShortAptitudeNeverTurnsLBackIntoM) {
    for (size_t low = 0; low < AptitudeCount; ++low) {
        for (size_t later = low + 1; later < AptitudeCount; ++later) {
            LevelArray apt = Levels(0);
            LevelArray adj = Levels(0);
            apt[low] = 5;
            adj[low] = 5;   // L here
            apt[later] = 5; // m there
            std::array<int32_t, AptitudeCount> criteria{};
            criteria[low] = 1;
            criteria[later] = 1;
            const GroupResult result =
                MatchOccupationalGroups(JobsWithFirst(criteria), apt, adj)[0];
            EXPECT_EQ(result.Match, GroupMatch::L) << low << " then " << later;
            EXPECT_TRUE(result.ShortOnAptitude[later]) << low << " then " << later;
            EXPECT_FALSE(result.ShortOnAdjusted[later]) << low << " then " << later;
        }
    }
}

// A criterion is limited to the range from 0 to the highest value of its aptitude's column: 7 on G
// becomes 5, 4 on Q becomes 3, -1 on K becomes 0. The int32_t extremes must come through the
// limiting without overflow.
TEST(GroupMatching, CriteriaAreLimitedToTheirColumnWidth) {
    constexpr int32_t Huge = std::numeric_limits<int32_t>::max();
    constexpr int32_t Tiny = std::numeric_limits<int32_t>::min();
    struct Case {
        int aptitude;
        int32_t criterion;
        int32_t effective;
    };
    for (const Case& c :
         {Case{AptG, 7, 5}, Case{AptG, Huge, 5}, Case{AptQ, 4, 3}, Case{AptS, 3, 3},
          Case{AptP, 5, 2}, Case{AptM, 2, 2}, Case{AptK, -1, 0}, Case{AptF, Tiny, 0}}) {
        EXPECT_EQ(EffectiveCriterion(c.aptitude, c.criterion), c.effective)
            << c.aptitude << " " << c.criterion;
    }
    // P with criterion 5 judges as 2: level index 3 meets it, 4 does not.
    std::array<int32_t, AptitudeCount> criteria{};
    criteria[AptP] = 5;
    EXPECT_EQ(MatchOccupationalGroups(JobsWithFirst(criteria), Levels(3), Levels(3))[0].Match,
              GroupMatch::H);
    EXPECT_EQ(MatchOccupationalGroups(JobsWithFirst(criteria), Levels(4), Levels(4))[0].Match,
              GroupMatch::L);
    criteria[AptP] = -3;
    EXPECT_EQ(MatchOccupationalGroups(JobsWithFirst(criteria), Levels(5), Levels(5))[0].Match,
              GroupMatch::H);
}

// The prepared judge judges as the full matching, on odd criteria and levels too, and serves
// only the criteria it was prepared from.
TEST(GroupMatching, ThePreparedJudgeAgreesWithTheFullMatching) {
    constexpr int32_t Huge = std::numeric_limits<int32_t>::max();
    constexpr int32_t Tiny = std::numeric_limits<int32_t>::min();
    std::mt19937 random(40);
    // Both ranges reach past the regular values, 0 to 5, on either side.
    std::uniform_int_distribution<int32_t> criterion(-2, 8);
    std::uniform_int_distribution<int32_t> level(-1, 7);
    for (int round = 0; round < 300; ++round) {
        std::array<TJob, JobCount> jobs{};
        for (TJob& job : jobs) {
            for (int32_t& c : job.Criteria) {
                // Every tenth round uses only the int32_t extremes, where careless arithmetic on a
                // criterion would overflow.
                c = round % 10 == 0 ? (criterion(random) > 3 ? Huge : Tiny) : criterion(random);
            }
        }
        LevelArray apt;
        LevelArray adj;
        for (size_t j = 0; j < AptitudeCount; ++j) {
            apt[j] = level(random);
            // Equal levels in every third round leave only H and L possible; separate draws in the
            // other rounds let m occur.
            adj[j] = round % 3 == 0 ? apt[j] : level(random);
        }
        const auto results = MatchOccupationalGroups(jobs, apt, adj);
        const GroupJudge judge(jobs);
        const auto judgements = judge.Judge(apt, adj);
        for (size_t g = 0; g < JobCount; ++g) {
            ASSERT_EQ(judgements[g], results[g].Match) << round << " " << g;
        }
        EXPECT_TRUE(judge.Serves(jobs));
        // Flipping the lowest bit changes any value without overflow. Huge stays 5 or less after
        // limiting either way, yet the judge must refuse it: Serves goes by the criteria as given,
        // not as limited.
        jobs[round % JobCount].Criteria[round % AptitudeCount] ^= 1;
        EXPECT_FALSE(judge.Serves(jobs));
    }
}

TEST(GroupMatching, JudgesAreKeptOnePerSetOfCriteria) {
    std::array<TJob, JobCount> first{};
    std::array<TJob, JobCount> second{};
    second[7].Criteria[AptQ] = 2;
    GroupJudges judges;
    // Both references are used after later calls to For, so adding a judge must not move or
    // destroy one handed out earlier.
    const GroupJudge& one = judges.For(first);
    const GroupJudge& other = judges.For(second);
    EXPECT_NE(&one, &other);
    EXPECT_EQ(&judges.For(first), &one);
    second[7].Name = "another name, the same criteria";
    EXPECT_EQ(&judges.For(second), &other);
    // Only the second set asks 2 on Q for this group. Level index 5 misses that and adjusted index
    // 0 meets it, hence m; the first set asks nothing, hence H.
    EXPECT_EQ(other.Judge(Levels(5), Levels(0))[7], GroupMatch::m);
    EXPECT_EQ(one.Judge(Levels(5), Levels(0))[7], GroupMatch::H);
}

TEST(OccupationalAreas, CoverTheGroupsInOrder) {
    // Holds the group number the next area must start with, which rules out gaps and overlaps. It
    // ends at 41, one past the last group.
    int next = 1;
    for (size_t a = 0; a < AreaCount; ++a) {
        EXPECT_EQ(OccupationalAreas[a].Number, static_cast<int>(a) + 1);
        EXPECT_EQ(OccupationalAreas[a].FirstGroup, next);
        next = OccupationalAreas[a].LastGroup + 1;
    }
    EXPECT_EQ(next, JobCount + 1);
    EXPECT_EQ(AreaOfGroup(2), 1);
    EXPECT_EQ(AreaOfGroup(3), 2);
    EXPECT_EQ(AreaOfGroup(35), 12);
    for (int g = 36; g <= 40; ++g) {
        EXPECT_EQ(AreaOfGroup(g), 13);
    }
}

TEST(ShortfallLetters, HoldTheWeakestLevels) {
    const auto& letters = shortfallLetters();
    EXPECT_EQ(letters[0], "");
    EXPECT_EQ(letters[1], Sjis("Ｅ"));
    EXPECT_EQ(letters[3], Sjis("ＣＤＥ"));
    EXPECT_EQ(letters[5], Sjis("ＢＣＣＤＥ"));
    for (size_t c = 0; c < letters.size(); ++c) {
        // Each letter takes two bytes in CP932. A wrong size has to stop the test, since substr
        // below throws when its start lies past the end.
        ASSERT_EQ(letters[c].size(), 2 * c);
        for (size_t k = 0; k < c; ++k) {
            // Letter k of entry c is the letter of level index 6 - c + k.
            EXPECT_EQ(letters[c].substr(2 * k, 2), DefaultLevelLetters()[6 - c + k]) << c;
        }
    }
}

} // namespace
