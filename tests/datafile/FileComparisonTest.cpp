/*
 * Checks how two lists of examinee lines are compared, as when one class is keyed twice. Records
 * made by Keyed are altered in chosen fields and turned into file lines, which
 * CompareExamineeLines pairs by examinee number; the tests then read its lists of agreeing,
 * differing and unpaired examinees. FieldValuesAgree, the rule for a single field, is tried
 * directly on a table of cases. Positions in the results are zero-based indexes into the list a
 * line came from, with empty lines counted.
 */
#include "datafile/verify/FileComparison.h"
#include "datafile/format/ExamineeFieldNames.h"
#include "text/CoreTexts.h"

#include <gtest/gtest.h>

namespace {

using CoreTexts::Sjis;

// Fills every raw score, so that a test can change one field and expect just that one to be
// reported. RawEntry counts from 0, so index 3 is Test 4.
ExamineeRecord Keyed(const char* number, const char* name, const char* test4 = "7") {
    ExamineeRecord examinee;
    examinee.Number = number;
    examinee.Name = Sjis(name);
    examinee.Age = "16";
    examinee.RawEntry.fill("3");
    examinee.RawEntry[3] = test4;
    return examinee;
}

std::string Line(const ExamineeRecord& examinee) {
    return BuildExamineeLine(examinee);
}

// Keeps the order of pair.Fields, so an expected list checks the order of the differences too.
std::vector<std::string> FieldNames(const ExamineeDifference& pair) {
    std::vector<std::string> names;
    for (const FieldDifference& field : pair.Fields) {
        names.push_back(ExamineeFieldName(field.Field));
    }
    return names;
}

// The same examinees keyed in another order agree; raw scores compare as numbers.
TEST(FileComparison, PairsByNumberNotByPosition) {
    ExamineeRecord yamada = Keyed("1001", "山田 太郎", "7");
    ExamineeRecord sato = Keyed("1002", "佐藤 花子");
    ExamineeRecord yamadaAgain = yamada;
    yamadaAgain.RawEntry[3] = "07";
    const FileComparison same =
        CompareExamineeLines(std::vector<std::string>{Line(yamada), Line(sato)},
                             std::vector<std::string>{Line(sato), "", Line(yamadaAgain)});
    EXPECT_TRUE(same.Agree());
    // Each pair holds the index in the first list, then the one in the second. The empty line
    // takes index 1 there, so 1001 pairs 0 with 2 and 1002 pairs 1 with 0.
    EXPECT_EQ(same.Agreeing, (std::vector<std::array<int32_t, 2>>{{0, 2}, {1, 0}}));
}

TEST(FileComparison, NamesEveryFieldThatDiffersWithBothValues) {
    ExamineeRecord first = Keyed("1001", "山田 太郎", "7");
    ExamineeRecord second = first;
    second.Name = Sjis("山田 太朗");
    second.Age = "17";
    second.TableItem = 0;
    second.MemoLines = {Sjis("遅刻")};
    second.RawEntry[3] = "8";
    // An emptied entry differs from "3", and so does the full-width digit below. Indexes 12 and 18
    // are reported as 器1-2 and 器4.
    second.RawEntry[12] = "";
    second.RawEntry[18] = "３";
    const FileComparison c = CompareExamineeLines(std::vector<std::string>{Line(first)},
                                                  std::vector<std::string>{Line(second)});
    ASSERT_EQ(c.Differences.size(), 1u);
    const ExamineeDifference& pair = c.Differences[0];
    EXPECT_EQ(FieldNames(pair),
              (std::vector<std::string>{Sjis("氏名"), Sjis("年齢"), Sjis("換算表"), Sjis("備考"),
                                        Sjis("粗点 4"), Sjis("粗点 器1-2"), Sjis("粗点 器4")}));
    // Indexes 0, 2 and 4 of Fields rely on the order checked just above.
    EXPECT_EQ(pair.Fields[0].First, Sjis("山田 太郎"));
    EXPECT_EQ(pair.Fields[0].Second, Sjis("山田 太朗"));
    EXPECT_EQ(pair.Fields[4].First, "7");
    EXPECT_EQ(pair.Fields[4].Second, "8");
    EXPECT_EQ(FieldValueForDisplay(pair.Fields[2].Field, pair.Fields[2].Second), Sjis("中学生用"));
    EXPECT_FALSE(c.Agree());
}

// Texts compare exactly; choices by the item their letter selects; the memo by its lines.
TEST(FileComparison, EachFieldComparesByItsKind) {
    // An empty table letter selects the same item as "A", while "c" does not stand for "C". A
    // trailing comma in the memo adds an empty line, so "a" and "a," differ. An empty raw score is
    // not 0, and "+7" is not taken as the number 7, yet two equal texts such as "x" agree without
    // being numbers.
    const struct {
        int Field;
        const char* First;
        const char* Second;
        bool Agree;
    } cases[] = {
        {NameField, "山田 太郎", "山田 太郎", true},
        {NameField, "山田 太郎", "山田　太郎", false},
        {NameField, "abc", "ABC", false},
        {NumberField, "007", "7", false},
        {TableField, "A", "", true},
        {TableField, "C", "c", false},
        {SexField, "F", "x", true},
        {MemoField, "a,b", "a, b", true},
        {MemoField, "a", "a,", false},
        {FirstRawField, "07", "7", true},
        {FirstRawField, "0", "", false},
        {FirstRawField, "0", "00", true},
        {FirstRawField, "+7", "7", false},
        {FirstRawField, "x", "x", true},
        {FirstRawField + 18, "７", "7", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FieldValuesAgree(c.Field, Sjis(c.First), Sjis(c.Second)), c.Agree)
            << c.Field << " " << c.First << " | " << c.Second;
    }
}

// Numbers held twice or empty cannot be paired: they are named and take no further part, also
// in the file that holds them once (3 in SECOND, 6 in FIRST).
TEST(FileComparison, OnlyInOneFileRepeatedAndEmptyNumbers) {
    const std::vector<std::string> first{Line(Keyed("1", "一")),    Line(Keyed("2", "二")),
                                         Line(Keyed("3", "三")),    Line(Keyed("3", "三の二")),
                                         Line(Keyed("", "名無し")), Line(Keyed("6", "六"))};
    const std::vector<std::string> second{Line(Keyed("4", "四")), Line(Keyed("2", "二")),
                                          Line(Keyed("6", "六")), Line(Keyed("3", "三")),
                                          Line(Keyed("5", "五")), Line(Keyed("5", "五の二")),
                                          Line(Keyed("6", "六"))};
    const FileComparison c = CompareExamineeLines(first, second);
    ASSERT_EQ(c.OnlyInFirst.size(), 1u);
    EXPECT_EQ(c.OnlyInFirst[0].Number, "1");
    EXPECT_EQ(c.OnlyInFirst[0].Name, Sjis("一"));
    ASSERT_EQ(c.OnlyInSecond.size(), 1u);
    EXPECT_EQ(c.OnlyInSecond[0].Number, "4");
    ASSERT_EQ(c.Repeated[0].size(), 1u);
    EXPECT_EQ(c.Repeated[0][0].Number, "3");
    EXPECT_EQ(c.Repeated[0][0].Positions, (std::vector<int32_t>{2, 3}));
    // 6 is listed before 5 because it appears earlier, at 2 against 4; the list is not sorted by
    // number.
    ASSERT_EQ(c.Repeated[1].size(), 2u);
    EXPECT_EQ(c.Repeated[1][0].Number, "6");
    EXPECT_EQ(c.Repeated[1][0].Positions, (std::vector<int32_t>{2, 6}));
    EXPECT_EQ(c.Repeated[1][1].Number, "5");
    ASSERT_EQ(c.WithoutNumber[0].size(), 1u);
    EXPECT_EQ(c.WithoutNumber[0][0].Position, 4);
    EXPECT_TRUE(c.WithoutNumber[1].empty());
    // Only number 2 is held exactly once in both lists, so it alone is paired.
    EXPECT_EQ(c.Agreeing, (std::vector<std::array<int32_t, 2>>{{1, 1}}));
    EXPECT_TRUE(c.Differences.empty());
    // No pair differs, yet the files do not agree while examinees are left unpaired.
    EXPECT_FALSE(c.Agree());
}

} // namespace
