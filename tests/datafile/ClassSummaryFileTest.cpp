#include "datafile/class/ClassSummaryFile.h"
#include "ExamineeFixture.h"
#include "SummaryClassFixture.h"
#include "TempFolder.h"
#include "text/CoreTexts.h"
#include "text/MirdaError.h"

#include <gtest/gtest.h>

namespace {

using CoreTexts::Sjis;
using Counts = std::array<int32_t, 3>;
using Levels = std::array<int32_t, LevelCount>;

class ClassSummaryFile : public ::testing::Test {
protected:
    void SetUp() override { WriteSummaryTables(folder_.FolderWithSlash()); }
    ClassSummary Summarize(const std::vector<std::string>& lines) {
        return SummarizeExamineeLines(lines, std::nullopt, folder_.FolderWithSlash());
    }
    TempFolder folder_;
};

TEST_F(ClassSummaryFile, FiguresOfTheHandWorkedClass) {
    const ClassSummary summary = Summarize(SummaryClassLines());
    EXPECT_EQ(summary.Examinees, 7);
    EXPECT_EQ(summary.Skipped, 1);
    const AptitudeSummary& q = summary.Aptitudes[AptQ];
    EXPECT_EQ(q.Count, 7);
    EXPECT_EQ(q.MeanTenths, 850);         // 595 / 7
    EXPECT_EQ(q.SdTenths, 395);           // 39.46...
    EXPECT_EQ(q.AdjustedMeanTenths, 930); // every score + 8
    EXPECT_EQ(q.AdjustedSdTenths, 395);
    EXPECT_EQ(q.Min, 0);
    EXPECT_EQ(q.Max, 130);
    EXPECT_EQ(q.Levels, (Levels{1, 1, 1, 1, 1, 2}));
    EXPECT_EQ(q.AdjustedLevels, (Levels{1, 2, 1, 0, 2, 1}));
    const AptitudeSummary& m = summary.Aptitudes[AptM];
    EXPECT_EQ(m.MeanTenths, 0);
    EXPECT_EQ(m.AdjustedMeanTenths, 120);
    EXPECT_EQ(m.SdTenths, 0);
    EXPECT_EQ(m.Levels, (Levels{0, 0, 0, 0, 0, 7}));

    EXPECT_EQ(summary.Groups[0].Name, Sjis("事務"));
    EXPECT_EQ(summary.Groups[0].Counts, (Counts{3, 1, 3}));
    EXPECT_EQ(summary.Groups[1].Name, Sjis("製造, 加工"));
    EXPECT_EQ(summary.Groups[1].Counts, (Counts{5, 1, 1}));
    EXPECT_EQ(summary.Groups[2].Counts, (Counts{7, 0, 0}));
    EXPECT_EQ(summary.Groups[39].Counts, (Counts{7, 0, 0}));
}

TEST_F(ClassSummaryFile, OneTableForEveryoneWhenGiven) {
    const ClassSummary summary = SummarizeExamineeLines(
        SummaryClassLines(), folder_.Path("MirdaC.dat"), folder_.FolderWithSlash());
    // Raw 1 gives 70 for both examinees with it; raw 2 to 5 and 99 give 0.
    EXPECT_EQ(summary.Aptitudes[AptQ].MeanTenths, 200);
    EXPECT_EQ(summary.Aptitudes[AptQ].Max, 70);
    EXPECT_EQ(summary.Groups[0].Name, Sjis("中事務"));
}

TEST_F(ClassSummaryFile, GroupNamesComeFromTheFirstExamineeCountedOrFromTheStartingTable) {
    const ClassSummary firstIsC = Summarize({"", ExamineeLineOf("", "", "C", {"", "", "", "1"}),
                                             ExamineeLineOf("2", "", "A", {"", "", "", "1"})});
    EXPECT_EQ(firstIsC.Examinees, 2);
    EXPECT_EQ(firstIsC.Skipped, 1);
    EXPECT_EQ(firstIsC.Groups[0].Name, Sjis("中事務"));

    // Lines with raw scores and only a number or only a name still count; a line without either
    // and without raw scores does not, whatever its other fields say.
    const ClassSummary none = Summarize({ExamineeLineOf("", "", "C", {})});
    EXPECT_EQ(none.Examinees, 0);
    EXPECT_EQ(none.Skipped, 1);
    EXPECT_EQ(none.NotScored, 0);
    EXPECT_EQ(none.Groups[0].Name, Sjis("事務"));
    EXPECT_EQ(none.Groups[0].Counts, (Counts{0, 0, 0}));
    EXPECT_EQ(Summarize({ExamineeLineOf("", Sjis("名"), "A", {"0"})}).Examinees, 1);
    EXPECT_EQ(Summarize({ExamineeLineOf("9", "", "A", {"0"})}).Examinees, 1);
}

// An imported roster half scored: the examinees without any raw score are left out of every
// figure and counted as not scored, and their 換算表 still switches the table for those after
// them. Here the unscored 中学生用 examinee loads MirdaC.dat, whose test 2 fills the cell that
// MirdaA.dat leaves empty, so the examinee after it gets K = 35 + 60.
TEST_F(ClassSummaryFile, ExamineesNotYetScoredAreLeftOutButStillSwitchTheTable) {
    WriteBytes(folder_.Path("MirdaA.dat"), "T01K\r\n0,35\r\n");
    WriteBytes(folder_.Path("MirdaC.dat"), "T02K\r\n0,60\r\n");
    const ClassSummary summary = Summarize(
        {ExamineeLineOf("1", Sjis("一郎"), "A", {"0", "0"}),
         ExamineeLineOf("2", Sjis("二郎"), "C", {}), ExamineeLineOf("3", Sjis("三郎"), "A", {}),
         ExamineeLineOf("4", Sjis("四郎"), "A", {"0", "0"}), ""});
    EXPECT_EQ(summary.Examinees, 2);
    EXPECT_EQ(summary.NotScored, 2);
    EXPECT_EQ(summary.Skipped, 1);
    EXPECT_EQ(summary.Aptitudes[AptK].Count, 2);
    EXPECT_EQ(summary.Aptitudes[AptK].Min, 35);
    EXPECT_EQ(summary.Aptitudes[AptK].Max, 95);
    EXPECT_EQ(summary.Aptitudes[AptK].Levels, (Levels{0, 0, 0, 1, 0, 1}));
    EXPECT_EQ(summary.Groups[2].Counts, (Counts{2, 0, 0}));
}

// An empty line chooses a table as any other, as the whole-class print has it: here its 換算表
// loads MirdaC.dat, whose test 2 fills the cell MirdaA.dat leaves empty, and MirdaA.dat loaded
// again for the third line keeps it. K from tests 1 and 2 at raw 0: 35 + 0, then 35 + 60.
TEST_F(ClassSummaryFile, AnEmptyLineSwitchesTablesAsThePrintDoes) {
    WriteBytes(folder_.Path("MirdaA.dat"), "T01K\r\n0,35\r\n");
    WriteBytes(folder_.Path("MirdaC.dat"), "T02K\r\n0,60\r\n");
    const ClassSummary summary =
        Summarize({ExamineeLineOf("1", "", "A", {"0", "0"}), ExamineeLineOf("", "", "C", {}),
                   ExamineeLineOf("3", "", "A", {"0", "0"})});
    EXPECT_EQ(summary.Examinees, 2);
    EXPECT_EQ(summary.Skipped, 1);
    EXPECT_EQ(TenthsText(summary.Aptitudes[AptK].MeanTenths), "65.0");
}

TEST_F(ClassSummaryFile, AMissingTableIsAnError) {
    TempFolder empty;
    EXPECT_THROW(SummarizeExamineeLines(SummaryClassLines(), std::nullopt, empty.FolderWithSlash()),
                 MirdaError);
}

TEST_F(ClassSummaryFile, CsvLinesHoldTheSameFigures) {
    const std::vector<std::string> lines = BuildSummaryCsvLines(Summarize(SummaryClassLines()));
    ASSERT_EQ(lines.size(), 1u + AptitudeCount + 1u + JobCount);
    EXPECT_EQ(lines[0], Sjis("適性能,人数,平均,標準偏差,補正平均,補正標準偏差,最低,最高,Ａ,Ｂ,"
                             "上Ｃ,下Ｃ,Ｄ,Ｅ,補正Ａ,補正Ｂ,補正上Ｃ,補正下Ｃ,補正Ｄ,補正Ｅ"));
    EXPECT_EQ(lines[1], Sjis("Ｇ,7,0.0,0.0,8.0,0.0,0,0,0,0,0,0,0,7,0,0,0,0,0,7"));
    EXPECT_EQ(lines[4], Sjis("Ｑ,7,85.0,39.5,93.0,39.5,0,130,1,1,1,1,1,2,1,2,1,0,2,1"));
    EXPECT_EQ(lines[10], "");
    EXPECT_EQ(lines[11], Sjis("1,事務,3,1,3"));
    EXPECT_EQ(lines[12], Sjis("2,\"製造, 加工\",5,1,1"));
    EXPECT_EQ(lines[50], "40,,7,0,0");
}

TEST_F(ClassSummaryFile, CsvOfAnEmptyClassLeavesTheFiguresOfNoOneEmpty) {
    const std::vector<std::string> lines = BuildSummaryCsvLines(Summarize({}));
    EXPECT_EQ(lines[1], Sjis("Ｇ,0,,,,,,,0,0,0,0,0,0,0,0,0,0,0,0"));
}

} // namespace
