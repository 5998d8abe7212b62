#include "PdfFacts.h"
#include "WindowFixture.h"
#include "WorkingFileSupport.h"

#include "shell/controls/RadioGroup.h"
#include "text/Cp932.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>

namespace {

constexpr size_t Test1Raw5Cell = 5;

struct AgeCase {
    const char* Name;
    const char* Age;
    int Item;
};

class AgeChoosesTable : public WindowTest, public ::testing::WithParamInterface<AgeCase> {};

// With 5 typed in test 1 (70 from MirdaA.dat), MirdaA.dat is changed on disk to 71 before
// the age field is left: a change to 中学生用 loads MirdaC.dat and recomputes (60); staying
// on 高校以上用 only loads MirdaA.dat again (cell 71, the label still 70).
TEST_P(AgeChoosesTable, LoadsAsTheAgeSays) {
    OpenWindow();
    TypeAndEnter("EditEx1", QStringLiteral("5"));
    ASSERT_EQ(Caption("LabelEx01K"), QStringLiteral("70"));
    WriteTable("MirdaA.dat", "T01K\n5,71\n");

    TypeAndEnter("ed_PAge", QString::fromUtf8(GetParam().Age));

    EXPECT_EQ(Find<TRadioGroup>("RadioGroup3")->ItemIndex(), GetParam().Item);
    const bool junior = GetParam().Item == 0;
    EXPECT_EQ(window_->Sheet().Table.Cells[Test1Raw5Cell], junior ? 60 : 71);
    EXPECT_EQ(Caption("LabelEx01K"), junior ? QStringLiteral("60") : QStringLiteral("70"));
    EXPECT_TRUE(prompts_->Errors.isEmpty());
    EXPECT_EQ(FocusedName(), QStringLiteral("ed_PNum"));
}

INSTANTIATE_TEST_SUITE_P(Ages, AgeChoosesTable,
                         ::testing::Values(AgeCase{"Fourteen", "14", 0}, AgeCase{"One", "1", 0},
                                           AgeCase{"Fifteen", "15", 1}, AgeCase{"Zero", "0", 1},
                                           AgeCase{"Empty", "", 1}, AgeCase{"Negative", "-3", 1},
                                           AgeCase{"Word", "十四", 1}),
                         [](const ::testing::TestParamInfo<AgeCase>& row) {
                             return std::string(row.param.Name);
                         });

TEST_F(WindowTest, AgeWithinTheChosenTableReloadsItWithoutRecomputing) {
    OpenWindow();
    TypeAndEnter("EditEx1", QStringLiteral("5"));
    TypeAndEnter("ed_PAge", QStringLiteral("14"));
    ASSERT_EQ(Caption("LabelEx01K"), QStringLiteral("60"));
    WriteTable("MirdaC.dat", "T01K\n5,61\n");

    TypeAndEnter("ed_PAge", QStringLiteral("13"));
    EXPECT_EQ(window_->Sheet().Table.Cells[Test1Raw5Cell], 61);
    EXPECT_EQ(Caption("LabelEx01K"), QStringLiteral("60"));
}

TEST_F(WindowTest, ClickingATableLoadsAndRecomputes) {
    OpenWindow();
    TypeAndEnter("EditEx1", QStringLiteral("5"));
    auto* group = Find<TRadioGroup>("RadioGroup3");
    group->Item(0)->click();
    EXPECT_EQ(Caption("LabelEx01K"), QStringLiteral("60"));
    group->Item(1)->click();
    EXPECT_EQ(Caption("LabelEx01K"), QStringLiteral("70"));
}

// The open error names the full path; the item stays chosen and the table keeps its values.
// Chosen through the age, the error ends the age handler too: one report, no second load.
TEST_F(WindowTest, MissingJuniorTableIsReportedAndTheItemStays) {
    OpenWindow();
    TypeAndEnter("EditEx1", QStringLiteral("5"));
    RemoveTable("MirdaC.dat");
    const QString expected = QStringLiteral("ファイル %1 は開けません.")
                                 .arg(QString::fromStdString(TablePath("MirdaC.dat")));
    auto* group = Find<TRadioGroup>("RadioGroup3");

    group->Item(0)->click();
    ASSERT_EQ(prompts_->Errors, QStringList{expected});
    EXPECT_EQ(group->ItemIndex(), 0);
    EXPECT_EQ(window_->Sheet().Table.Cells[Test1Raw5Cell], 70);
    EXPECT_EQ(Caption("LabelEx01K"), QStringLiteral("70"));

    group->Item(1)->click();
    prompts_->Errors.clear();
    TypeAndEnter("ed_PAge", QStringLiteral("14"));
    EXPECT_EQ(prompts_->Errors, QStringList{expected});
    EXPECT_EQ(group->ItemIndex(), 0);
    EXPECT_EQ(FocusedName(), QStringLiteral("ed_PNum"));
}

// While a sample table (its first line says the values are made up) is loaded, the status bar
// says 見本の換算表; every page printed from one carries the mark, one scored with a licensed
// table does not.
TEST_F(WindowTest, ASampleTableIsNamedInTheStatusBarAndOnEveryPageItScored) {
    WriteTable("MirdaA.dat", Cp932::FromUtf8("見本データ：値は作りものです。\r\nT01K\r\n5,70\r\n"));
    const std::string path = WorkPath("組.csv");
    WriteDataFile(path,
                  {Examinee("一郎", "1", 1), Examinee("二郎", "2", 0), Examinee("三郎", "3", 1)});
    OpenWindow([&](QDialog& dialog) {
        prompts_->OpenFileAnswers.push_back(QString::fromStdString(path));
        return OpenExistingAnswer()(dialog);
    });
    auto* mark = Find<QLabel>("SampleTableMark");
    EXPECT_FALSE(mark->isHidden()) << "三郎 on 高校以上用, the sample";
    EXPECT_TRUE(mark->text().startsWith(QStringLiteral("見本の換算表")));
    Find<TRadioGroup>("RadioGroup3")->Item(0)->click();
    EXPECT_TRUE(mark->isHidden()) << "中学生用 is a licensed table here";
    Find<TRadioGroup>("RadioGroup3")->Item(1)->click();
    EXPECT_FALSE(mark->isHidden());

    const QString pdf = folder_.filePath(QStringLiteral("全員.pdf"));
    prompts_->DialogAnswers.push_back(PrintDespiteFindings()); // the table lists one raw score
    prompts_->DialogAnswers.push_back(PrintInto(pdf));
    Find<QAction>("File_PrintAll")->trigger();
    const QString text = ReadPdfText(pdf);
    ASSERT_EQ(text.count(QLatin1Char('\f')), 3) << "three pages";
    EXPECT_EQ(text.count(QStringLiteral("見本の換算表で採点")), 2) << text.toStdString();
    EXPECT_EQ(text.split(QLatin1Char('\f'))[1].count(QStringLiteral("見本の換算表で採点")), 0)
        << "二郎's page, scored with 中学生用";
}

} // namespace
