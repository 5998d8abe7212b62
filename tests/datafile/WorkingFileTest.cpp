#include "datafile/WorkingFile.h"

#include "TempFolder.h"
#include "text/CoreTexts.h"
#include "text/MirdaError.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using CoreTexts::Sjis;

ScoreSheet SheetWith(int32_t lines, int32_t current) {
    ScoreSheet sheet;
    for (int32_t k = 0; k < lines; ++k) {
        sheet.ExamineeLines.push_back("line " + std::to_string(k));
    }
    sheet.CurrentRecord = current;
    return sheet;
}

struct MoveCase {
    const char* What;
    int32_t Lines;
    int32_t From;
    RecordMove Move;
    int32_t To;
    const char* Position; // shown after the move
};

TEST(WorkingFile, EveryMoveStaysWithinTheListAndShowsItsPosition) {
    const std::vector<MoveCase> cases{
        {"first of none", 0, 0, RecordMove::First, 0, "0/0"},
        {"previous of none", 0, 0, RecordMove::Previous, 0, "0/0"},
        {"next of none", 0, 0, RecordMove::Next, 0, "0/0"},
        {"last of none", 0, 0, RecordMove::Last, 0, "0/0"},
        {"new on none", 0, 0, RecordMove::New, 0, "0/0"},
        {"first", 3, 2, RecordMove::First, 0, "1/3"},
        {"previous on the first", 3, 0, RecordMove::Previous, 0, "1/3"},
        {"previous", 3, 2, RecordMove::Previous, 1, "2/3"},
        {"previous from a new examinee", 3, 3, RecordMove::Previous, 2, "3/3"},
        {"next", 3, 0, RecordMove::Next, 1, "2/3"},
        {"next on the last", 3, 2, RecordMove::Next, 2, "3/3"},
        {"next from a new examinee", 3, 3, RecordMove::Next, 2, "3/3"},
        {"last", 3, 0, RecordMove::Last, 2, "3/3"},
        {"new examinee", 3, 1, RecordMove::New, 3, "4/3"},
    };
    for (const MoveCase& c : cases) {
        ScoreSheet sheet = SheetWith(c.Lines, c.From);
        MoveRecord(sheet, c.Move);
        EXPECT_EQ(sheet.CurrentRecord, c.To) << c.What;
        EXPECT_EQ(PositionText(sheet), c.Position) << c.What;
        EXPECT_EQ(OnNewExaminee(sheet), c.To == c.Lines) << c.What;
    }
}

TEST(WorkingFile, CommitReplacesTheLineOnScreenOrAppendsANewExaminee) {
    ScoreSheet sheet = SheetWith(3, 1);
    CommitExamineeLine(sheet, "changed");
    EXPECT_EQ(sheet.ExamineeLines, (std::vector<std::string>{"line 0", "changed", "line 2"}));
    EXPECT_EQ(sheet.CurrentRecord, 1);

    MoveRecord(sheet, RecordMove::New);
    ASSERT_EQ(CurrentExamineeLine(sheet), nullptr);
    CommitExamineeLine(sheet, "fourth");
    ASSERT_EQ(sheet.ExamineeLines.size(), 4u);
    ASSERT_NE(CurrentExamineeLine(sheet), nullptr);
    EXPECT_EQ(*CurrentExamineeLine(sheet), "fourth");
    EXPECT_EQ(PositionText(sheet), "4/4");
}

struct DeleteCase {
    const char* What;
    int32_t Lines;
    int32_t From;
    bool Deleted;
    int32_t To;
    std::vector<std::string> Left;
};

TEST(WorkingFile, DeleteKeepsThePositionOnTheList) {
    const std::vector<DeleteCase> cases{
        {"middle", 3, 1, true, 1, {"line 0", "line 2"}},
        {"last shows the new last", 3, 2, true, 1, {"line 0", "line 1"}},
        {"the only one leaves none", 1, 0, true, 0, {}},
        {"a new examinee deletes nothing", 2, 2, false, 2, {"line 0", "line 1"}},
    };
    for (const DeleteCase& c : cases) {
        ScoreSheet sheet = SheetWith(c.Lines, c.From);
        EXPECT_EQ(DeleteCurrentExaminee(sheet), c.Deleted) << c.What;
        EXPECT_EQ(sheet.CurrentRecord, c.To) << c.What;
        EXPECT_EQ(sheet.ExamineeLines, c.Left) << c.What;
    }
}

TEST(WorkingFile, AdoptingAFileShowsItsLastExaminee) {
    ScoreSheet sheet = SheetWith(5, 4);
    ExamineeFileContent content;
    content.TestDate = {2003, 2, 14};
    content.TargetGroup = Sjis("3年");
    content.Scorer = Sjis("山田");
    content.ExamineeLines = {"a", "b"};
    AdoptExamineeFile(sheet, "/検査/受検者.csv", content);
    EXPECT_EQ(sheet.CurrentFileName, "/検査/受検者.csv");
    EXPECT_EQ(sheet.CurrentRecord, 1);
    EXPECT_EQ(sheet.ExamineeLines, content.ExamineeLines);
    EXPECT_EQ(sheet.TargetGroup, content.TargetGroup);
    EXPECT_EQ(sheet.Scorer, content.Scorer);
    EXPECT_EQ(sheet.TestDate, content.TestDate);

    AdoptExamineeFile(sheet, "empty.csv", ExamineeFileContent{});
    EXPECT_EQ(sheet.CurrentRecord, 0);
    EXPECT_EQ(PositionText(sheet), "0/0");
}

TEST(WorkingFile, SavingWithoutANameWritesMirdatmpAndKeepsThatName) {
    TempFolder folder;
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(folder.Folder().c_str()), 0);
    ScoreSheet sheet = SheetWith(2, 0);
    sheet.Scorer = Sjis("山田");
    sheet.TargetGroup = Sjis("第一中学 3年");
    sheet.TestDate = {2003, 2, 14};
    SaveWorkingFile(sheet);
    ASSERT_EQ(chdir(previous), 0);
    EXPECT_EQ(sheet.CurrentFileName, "Mirdatmp.csv");
    const ExamineeFileReading reading = ReadExamineeFile(folder.Path("Mirdatmp.csv"));
    ASSERT_TRUE(reading.Content);
    EXPECT_EQ(reading.Content->ExamineeLines, sheet.ExamineeLines);
    EXPECT_EQ(reading.Content->Scorer, sheet.Scorer);
    EXPECT_EQ(reading.Content->TargetGroup, sheet.TargetGroup);
    EXPECT_EQ(reading.Content->TestDate, sheet.TestDate);
}

// A failed save keeps the change in memory, so that the next save writes it.
TEST(WorkingFile, AFailedSaveKeepsTheLinesInMemory) {
    TempFolder folder;
    ScoreSheet sheet = SheetWith(1, 1);
    sheet.CurrentFileName = folder.Path("missing/受検者.csv");
    CommitExamineeLine(sheet, "new");
    EXPECT_THROW(SaveWorkingFile(sheet), MirdaError);
    EXPECT_EQ(sheet.ExamineeLines, (std::vector<std::string>{"line 0", "new"}));
    sheet.CurrentFileName = folder.Path("受検者.csv");
    SaveWorkingFile(sheet);
    const ExamineeFileReading reading = ReadExamineeFile(sheet.CurrentFileName);
    ASSERT_TRUE(reading.Content);
    EXPECT_EQ(reading.Content->ExamineeLines, sheet.ExamineeLines);
}

} // namespace
