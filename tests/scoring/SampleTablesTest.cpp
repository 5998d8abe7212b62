// The sample tables shipped in data/ must be usable for trying the program: every raw score
// listed and rising, an average examinee near 100, and every level reachable.
#include "scoring/Computation.h"
#include "scoring/TableLoader.h"
#include "text/Cp932.h"

#include <gtest/gtest.h>

namespace {

class SampleTable : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        LoadConversionTable(sheet_.Table, Path(std::string(MIRDA_DATA_DIR) + GetParam()));
    }

    // Aptitude scores when every test has the given share of its highest raw score.
    std::array<int32_t, AptitudeCount> ScoresAt(double share) {
        for (const ::Test& test : TestTable) {
            const int highest = SectionTable[static_cast<size_t>(test.FirstSection)].HighestRaw;
            for (int k = 0; k < test.RawEntries; ++k) {
                sheet_.RawEntry[static_cast<size_t>(test.FirstRawEntry + k)] = "0";
            }
            sheet_.RawEntry[static_cast<size_t>(test.FirstRawEntry)] =
                std::to_string(static_cast<int>(highest * share + 0.5));
        }
        ConvertAllTests(sheet_);
        ComputeAptitudes(sheet_);
        return sheet_.AptScore;
    }

    ScoreSheet sheet_;
};

// Their first line says the values are made up: a table loaded from one is marked Sample, and
// one loaded after it from another file is not.
TEST_P(SampleTable, IsMarkedAsASampleUntilAnotherTableIsLoaded) {
    EXPECT_TRUE(sheet_.Table.Sample);
    ApplyConversionTableText(sheet_.Table, "T01K\r\n5,70\r\n");
    EXPECT_FALSE(sheet_.Table.Sample);
    const struct {
        const char* Utf8;
        bool Sample;
    } texts[] = {{"見本データ：値は作りものです。\r\nT01K\r\n", true},
                 {"見本データ\nT01K\n", true},
                 {"T01K\r\n見本データ\r\n", false},
                 {" 見本データ\r\n", false},
                 {"見本\r\n", false},
                 {"", false}};
    for (const auto& text : texts) {
        EXPECT_EQ(IsSampleTableText(Cp932::FromUtf8(text.Utf8)), text.Sample) << text.Utf8;
    }
}

TEST_P(SampleTable, ConvertedScoresRiseWithTheRawScore) {
    for (const Section& section : SectionTable) {
        for (int raw = 1; raw <= section.HighestRaw; ++raw) {
            const auto cell = static_cast<size_t>(section.FirstCell + raw);
            EXPECT_GE(sheet_.Table.Cells[cell], sheet_.Table.Cells[cell - 1]) << section.Marker;
        }
        const auto first = static_cast<size_t>(section.FirstCell);
        EXPECT_GT(sheet_.Table.Cells[first + static_cast<size_t>(section.HighestRaw)],
                  sheet_.Table.Cells[first])
            << section.Marker;
    }
}

TEST_P(SampleTable, AverageExamineeNearHundredAndAllLevelsReachable) {
    for (int32_t score : ScoresAt(0.5)) {
        EXPECT_GE(score, 90);
        EXPECT_LE(score, 115);
    }
    ScoresAt(0.0);
    EXPECT_EQ(sheet_.AptLevel, (std::array<int32_t, 9>{5, 5, 5, 5, 5, 5, 5, 5, 5}));
    ScoresAt(1.0);
    EXPECT_EQ(sheet_.AptLevel, (std::array<int32_t, 9>{}));
}

TEST_P(SampleTable, GroupsAreNamedWithCriteriaWithinTheirColumns) {
    for (const TJob& job : sheet_.Table.Jobs) {
        EXPECT_FALSE(job.Name.empty());
        for (size_t j = 0; j < AptitudeCount; ++j) {
            EXPECT_GE(job.Criteria[j], 0);
            EXPECT_LE(job.Criteria[j], CriterionColumnWidths[j]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, SampleTable, ::testing::Values("MirdaA.dat", "MirdaC.dat"));

} // namespace
