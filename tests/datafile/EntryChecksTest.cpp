/*
 * Pins down what the entry checks report for typed raw scores and ages: the kinds of finding, the
 * field numbers and the exact messages. Most tests load a small conversion table from text, pass
 * it to CheckTestEntries with a few entries and compare the findings. CheckAge is tested without a
 * table, and the last test gives a whole record to CheckExamineeEntries. Expected messages are
 * written in UTF-8 and go through Sjis before comparison.
 */
#include "datafile/verify/EntryChecks.h"
#include "scoring/TableLoader.h"
#include "text/CoreTexts.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using CoreTexts::Sjis;

// Test 4 lists raw 0 to 10 but 5; 器1 lists 0 to 144; test 9 lists 0 to 28 in both columns.
std::unique_ptr<ConversionTable> SmallTable() {
    std::string text = "T04Q\n";
    for (int raw = 0; raw <= 10; ++raw) {
        // The gap at 5 tells two findings apart: 5 lies within 0 to 10 but has no row, so it is
        // RawUnlisted, while 11 is RawOutOfRange.
        if (raw != 5) {
            text += std::to_string(raw) + ",50\n";
        }
    }
    // 器1 and test 9 get rows for their two end points alone, so a 器1 sum of 1 is in range and
    // still unlisted.
    text += "P01M\n0,40\n144,60\nT09GS\n0,1,2\n28,3,4\n";
    auto table = std::make_unique<ConversionTable>();
    ApplyConversionTableText(*table, text);
    return table;
}

RawEntryTexts Entries(std::initializer_list<std::pair<int, const char*>> entries) {
    // Value-initialised, so entries without a pair stay empty. The index k counts from 0: entry 3
    // is the one the messages call 粗点 4.
    RawEntryTexts texts{};
    for (const auto& [k, text] : entries) {
        texts[static_cast<size_t>(k)] = text;
    }
    return texts;
}

// Test counts from 0 like the entries; 11 is 器1, with its trials in entries 11 to 13. Fields holds
// columns of the examinee line, where raw entries start at 12, so entry 3 is field 15.
struct RawCase {
    int Test;
    RawEntryTexts Entries;
    std::vector<CheckKind> Kinds;
    std::vector<int> Fields; // of the first finding
    const char* Message;     // UTF-8, of the first finding
};

// A leading zero is accepted, but a sign, a blank or a decimal point makes the entry no number.
// For 器1, 50 + 50 + 45 = 145 exceeds 144 and the finding names all three trials, whereas a trial
// that is not a number is named alone.
TEST(EntryChecks, RawScoresAgainstTheRawScoresTheTableLists) {
    const auto table = SmallTable();
    const RawCase cases[] = {
        {3, Entries({{3, "7"}}), {}, {}, ""},
        {3, Entries({{3, "07"}}), {}, {}, ""},
        {3, Entries({{3, "10"}}), {}, {}, ""},
        {3, Entries({{3, ""}}), {}, {}, ""},
        {3,
         Entries({{3, "11"}}),
         {CheckKind::RawOutOfRange},
         {15},
         "粗点 4 は 0～10 の範囲です（11）"},
        {3,
         Entries({{3, "5"}}),
         {CheckKind::RawUnlisted},
         {15},
         "粗点 4 の 5 は換算表にありません"},
        {3,
         Entries({{3, "3.5"}}),
         {CheckKind::RawNotNumber},
         {15},
         "粗点 4 は数字ではありません（3.5）"},
        {3,
         Entries({{3, "-1"}}),
         {CheckKind::RawNotNumber},
         {15},
         "粗点 4 は数字ではありません（-1）"},
        {3,
         Entries({{3, "+3"}}),
         {CheckKind::RawNotNumber},
         {15},
         "粗点 4 は数字ではありません（+3）"},
        {3,
         Entries({{3, " 3"}}),
         {CheckKind::RawNotNumber},
         {15},
         "粗点 4 は数字ではありません（ 3）"},
        // Tests 9 to 11 fill two sections from one raw score; the table lists 0 and 28 only.
        {8, Entries({{8, "28"}}), {}, {}, ""},
        {8,
         Entries({{8, "29"}}),
         {CheckKind::RawOutOfRange},
         {20},
         "粗点 9 は 0～28 の範囲です（29）"},
        // The trials of 器1 are held against the table as their sum; an empty trial counts 0.
        {11, Entries({{11, "50"}, {12, "50"}, {13, "44"}}), {}, {}, ""},
        {11, Entries({{11, "144"}}), {}, {}, ""},
        {11,
         Entries({{11, "50"}, {12, "50"}, {13, "45"}}),
         {CheckKind::RawOutOfRange},
         {23, 24, 25},
         "粗点 器1 の合計は 0～144 の範囲です（145）"},
        {11,
         Entries({{11, "50"}, {12, "x"}, {13, "1"}}),
         {CheckKind::RawNotNumber},
         {24},
         "粗点 器1-2 は数字ではありません（x）"},
        {11,
         Entries({{11, "1"}}),
         {CheckKind::RawUnlisted},
         {23, 24, 25},
         "粗点 器1 の 1 は換算表にありません"},
    };
    for (const RawCase& c : cases) {
        const auto found = CheckTestEntries(*table, c.Test, c.Entries);
        std::vector<CheckKind> kinds;
        for (const CheckFinding& finding : found) {
            kinds.push_back(finding.Kind);
        }
        SCOPED_TRACE(c.Message);
        // Asserted because the checks on found[0] make sense only when the kinds agree; the trace
        // adds the case's message to a failure.
        ASSERT_EQ(kinds, c.Kinds);
        if (!found.empty()) {
            EXPECT_EQ(found[0].Fields, c.Fields);
            EXPECT_EQ(found[0].Message, Sjis(c.Message));
        }
    }
}

// Without a table nothing is listed: a field is held against its sections' whole range only.
TEST(EntryChecks, WithoutATableOnlyTheWholeRangeCounts) {
    ConversionTable empty;
    EXPECT_TRUE(CheckTestEntries(empty, 0, Entries({{0, "180"}})).empty());
    const auto found = CheckTestEntries(empty, 0, Entries({{0, "181"}}));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Message, Sjis("粗点 1 は 0～180 の範囲です（181）"));
}

// Loading a second file marks only what that file lists, though the cells of the first stay.
TEST(EntryChecks, TheRangeIsThatOfTheFileLoadedLast) {
    const auto table = SmallTable();
    // Raw 7 had a row in the first text, but this one lists 0 to 2 for test 4, so 7 now falls
    // outside the range.
    ApplyConversionTableText(*table, "T04Q\n0,1\n1,2\n2,3\n");
    const auto found = CheckTestEntries(*table, 3, Entries({{3, "7"}}));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Message, Sjis("粗点 4 は 0～2 の範囲です（7）"));
    EXPECT_EQ(table->Cells[309 + 7], 50);
}

// Ages 12 and 99 are both still plausible. From 15 up an age goes with table item 1, below that
// with item 0. Digits must be ASCII, so a full-width １５ is not a number.
TEST(EntryChecks, AgeAgainstPlausibleAgesAndTheTableItChooses) {
    const struct {
        const char* Age;
        int TableItem;
        std::vector<CheckKind> Kinds;
        const char* Message;
    } cases[] = {
        {"15", 1, {}, ""},
        {"14", 0, {}, ""},
        {"12", 0, {}, ""},
        {"99", 1, {}, ""},
        {"", 1, {CheckKind::AgeMissing}, "年齢が空です"},
        {"十五", 1, {CheckKind::AgeNotNumber}, "年齢は数字ではありません（十五）"},
        {"１５", 1, {CheckKind::AgeNotNumber}, "年齢は数字ではありません（１５）"},
        {"11", 0, {CheckKind::AgeImplausible}, "年齢は 12～99 の範囲です（11）"},
        {"100", 1, {CheckKind::AgeImplausible}, "年齢は 12～99 の範囲です（100）"},
        {"15",
         0,
         {CheckKind::TableMismatch},
         "年齢 15 歳の換算表は高校以上用です（中学生用になっています）"},
        {"13",
         1,
         {CheckKind::TableMismatch},
         "年齢 13 歳の換算表は中学生用です（高校以上用になっています）"},
    };
    for (const auto& c : cases) {
        const auto found = CheckAge(Sjis(c.Age), c.TableItem);
        std::vector<CheckKind> kinds;
        for (const CheckFinding& finding : found) {
            kinds.push_back(finding.Kind);
        }
        EXPECT_EQ(kinds, c.Kinds) << c.Age;
        if (!found.empty()) {
            EXPECT_EQ(found[0].Message, Sjis(c.Message)) << c.Age;
        }
    }
}

TEST(EntryChecks, AnExamineeWholeInFieldOrder) {
    const auto table = SmallTable();
    ExamineeRecord examinee;
    examinee.Name = Sjis("山田 太郎");
    examinee.Age = "16";
    examinee.RawEntry.fill("0");
    // The two bad entries are set in reverse, yet their findings must come in field order, after
    // the one for the empty number. Entries left at "0" give no finding, even for tests without
    // rows in SmallTable.
    examinee.RawEntry[3] = "12";
    examinee.RawEntry[0] = "";
    std::vector<std::pair<CheckKind, int>> found;
    for (const CheckFinding& finding : CheckExamineeEntries(examinee, *table)) {
        found.emplace_back(finding.Kind, finding.Fields.front());
    }
    EXPECT_EQ(found, (std::vector<std::pair<CheckKind, int>>{{CheckKind::EmptyNumber, 0},
                                                             {CheckKind::RawMissing, 12},
                                                             {CheckKind::RawOutOfRange, 15}}));

    // With no raw score at all the examinee is not yet scored; no raw score is named missing.
    examinee.RawEntry.fill("");
    // With a number given, EmptyNumber goes away and NotScored must stand alone.
    examinee.Number = "1001";
    const auto unscored = CheckExamineeEntries(examinee, *table);
    ASSERT_EQ(unscored.size(), 1u);
    EXPECT_EQ(unscored[0].Kind, CheckKind::NotScored);
    EXPECT_EQ(unscored[0].Message, Sjis("未採点です（粗点がひとつもありません）"));
    EXPECT_STREQ(CheckKindKey(CheckKind::NotScored), "not_scored");
}

} // namespace
