#include "datafile/tables/TableChoice.h"

#include "TempFolder.h"
#include "datafile/class/ExamineeScorer.h"
#include "scoring/GroupMatching.h"
#include "text/MirdaError.h"
#include "text/Path.h"

#include <gtest/gtest.h>

namespace {

ExamineeRecord JuniorWithTest1(const char* raw) {
    ExamineeRecord junior;
    junior.TableItem = JuniorHighTableItem;
    junior.RawEntry[0] = raw;
    return junior;
}

TEST(TableChoice, JuniorHighTakesMirdaCAndEveryOtherItemMirdaA) {
    const std::pair<int, const char*> cases[] = {{JuniorHighTableItem, "MirdaC.dat"},
                                                 {HighSchoolTableItem, "MirdaA.dat"},
                                                 {-1, "MirdaA.dat"},
                                                 {2, "MirdaA.dat"}};
    for (const auto& [item, file] : cases) {
        EXPECT_STREQ(TableFileOf(item), file) << item;
        EXPECT_EQ(TablePathOf(item, Path("/表/")), Path(std::string("/表/") + file)) << item;
    }
    EXPECT_EQ(TableFolders().Folders().front(), ProgramFolder()); // beside the program first
    EXPECT_EQ(TablePathOf(HighSchoolTableItem), ProgramFolder().Child("MirdaA.dat"));
}

TEST(TableChoice, AnAgeOfOneToFourteenChoosesJuniorHigh) {
    const std::pair<const char*, int> cases[] = {
        {"1", JuniorHighTableItem},  {"14", JuniorHighTableItem},  {" 9", JuniorHighTableItem},
        {"15", HighSchoolTableItem}, {"0", HighSchoolTableItem},   {"-3", HighSchoolTableItem},
        {"", HighSchoolTableItem},   {"14歳", HighSchoolTableItem}};
    for (const auto& [age, item] : cases) {
        EXPECT_EQ(TableItemForAge(age), item) << age;
    }
}

TEST(TableChoice, TheStartingTableIsMirdaAWhenItExists) {
    TempFolder folder;
    const Path tables = folder.FolderWithSlash();
    ConversionTable table;
    table.Cells[5] = 11;
    EXPECT_FALSE(LoadStartingTable(table, tables));
    EXPECT_EQ(table.Cells[5], 11);

    WriteBytes(folder.Path("MirdaC.dat"), "T01K\n5,60\n");
    EXPECT_FALSE(LoadStartingTable(table, tables));
    EXPECT_EQ(table.Cells[5], 11);

    WriteBytes(folder.Path("MirdaA.dat"), "T01K\n5,70\n");
    EXPECT_TRUE(LoadStartingTable(table, tables));
    EXPECT_EQ(table.Cells[5], 70);

    WriteBytes(folder.Path("MirdaA.dat"), "T01K\nfive,70\n");
    EXPECT_THROW(LoadStartingTable(table, tables), MirdaError);
}

// MirdaC.dat names raw 5 of test 1 only: raw 6 of a junior examinee keeps the cell of the
// starting table, as in the window, where MirdaA.dat is loaded when the window is created.
TEST(ExamineeScorer, StartsWithMirdaABeforeTheFirstExamineesTable) {
    TempFolder folder;
    WriteBytes(folder.Path("MirdaA.dat"), "T01K\n5,70\n6,71\n");
    WriteBytes(folder.Path("MirdaC.dat"), "T01K\n5,60\n");
    ExamineeScorer scorer(std::nullopt, {JuniorHighTableItem}, folder.FolderWithSlash());
    EXPECT_EQ(scorer.Score(JuniorWithTest1("6")).ConvScore[0], 71);
    EXPECT_EQ(scorer.Score(JuniorWithTest1("5")).ConvScore[0], 60);
}

TEST(ExamineeScorer, WithoutMirdaAAJuniorExamineeHasOnlyMirdaC) {
    TempFolder folder;
    WriteBytes(folder.Path("MirdaC.dat"), "T01K\n5,60\n");
    ExamineeScorer scorer(std::nullopt, {JuniorHighTableItem}, folder.FolderWithSlash());
    EXPECT_EQ(scorer.Score(JuniorWithTest1("6")).ConvScore[0], 0);
    ExamineeRecord senior;
    EXPECT_THROW(scorer.Score(senior), MirdaError);
}

// A job names the tables its examinees use: one that is missing or broken stops it at the start,
// whichever examinee needs it first; a table no examinee uses may be missing.
TEST(ExamineeScorer, ReadsTheTablesOfItsExamineesBeforeTheFirst) {
    TempFolder folder;
    WriteBytes(folder.Path("MirdaA.dat"), "T01K\n5,70\n");
    const std::vector<std::string> lines = {BuildExamineeLine(ExamineeRecord{}),
                                            BuildExamineeLine(JuniorWithTest1("5"))};
    EXPECT_EQ(TableItemsUsed(lines), (std::vector<int>{HighSchoolTableItem, JuniorHighTableItem}));
    EXPECT_THROW(ExamineeScorer(std::nullopt, TableItemsUsed(lines), folder.FolderWithSlash()),
                 MirdaError);
    WriteBytes(folder.Path("MirdaC.dat"), "T01K\nfive,60\n");
    EXPECT_THROW(ExamineeScorer(std::nullopt, TableItemsUsed(lines), folder.FolderWithSlash()),
                 MirdaError);
    const std::vector<std::string> seniors(2, BuildExamineeLine(ExamineeRecord{}));
    ExamineeScorer scorer(std::nullopt, TableItemsUsed(seniors), folder.FolderWithSlash());
    EXPECT_EQ(scorer.Score(ExamineeRecord{}).Table.Cells[5], 70);

    // The tables read at the start are the ones scored with, whatever the files become.
    WriteBytes(folder.Path("MirdaC.dat"), "T01K\n5,60\n");
    ExamineeScorer mixed(std::nullopt, TableItemsUsed(lines), folder.FolderWithSlash());
    WriteBytes(folder.Path("MirdaC.dat"), "T01K\n5,61\n");
    EXPECT_EQ(mixed.Score(JuniorWithTest1("5")).ConvScore[0], 60);
}

// Each examinee is judged by the groups of the table it was scored with, also after a load that
// failed, when each table is loaded over the one judged before: group 1 asks for Ａ on G in
// MirdaA.dat and for nothing in MirdaC.dat, so an examinee with no scores misses it with A only.
TEST(ExamineeScorer, JudgesEachExamineeByTheGroupsOfItsTableAlsoAfterAFailedLoad) {
    TempFolder folder;
    WriteBytes(folder.Path("MirdaA.dat"), "JOB\n1,a,5,0,0,0,0,0,0,0,0\n");
    // No item named at the start: MirdaC.dat is read when the first junior examinee needs it.
    ExamineeScorer scorer(std::nullopt, {}, folder.FolderWithSlash());
    const auto groupOne = [&scorer](const ExamineeRecord& examinee) {
        const ScoreSheet& sheet = scorer.Score(examinee);
        return scorer.Judge().Judge(sheet.AptLevel, sheet.AdjLevel)[0];
    };
    const ExamineeRecord senior;
    const ExamineeRecord junior = JuniorWithTest1("");
    EXPECT_EQ(groupOne(senior), GroupMatch::L);
    EXPECT_THROW(scorer.Score(junior), MirdaError);
    WriteBytes(folder.Path("MirdaC.dat"), "JOB\n1,c,0,0,0,0,0,0,0,0,0\n");
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(groupOne(junior), GroupMatch::H) << round;
        EXPECT_EQ(groupOne(senior), GroupMatch::L) << round;
    }
}

} // namespace
