// The entry checks on screen: the raw-score fields' ranges from the loaded table in their
// tooltips, the mark and the status bar's word on leaving a field whose value the table does not
// list or that is no number (kept until corrected, never blocking 入力終了), the age against the
// table-choice rule, and what cannot be a raw score refused at typing.
#include "WindowFixture.h"
#include "WorkingFileSupport.h"

#include "shell/controls/FieldWarning.h"
#include "shell/controls/RadioGroup.h"
#include "text/Cp932.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// Test 1 lists 0 to 180 in both tables; test 4 lists 0 to 70 for high school and above and 0
// to 40 for junior high school; test 8 lists 0 to 40 but 17. 器1 is not listed at all.
std::string TableText(int highestOfTest4, bool withGap) {
    std::string text = "T01K\n";
    for (int raw = 0; raw <= 180; ++raw) {
        text += std::to_string(raw) + "," + std::to_string(raw / 2) + "\n";
    }
    text += "T04Q\n";
    for (int raw = 0; raw <= highestOfTest4; ++raw) {
        text += std::to_string(raw) + ",50\n";
    }
    text += "T08V\n";
    for (int raw = 0; raw <= 40; ++raw) {
        if (!withGap || raw != 17) {
            text += std::to_string(raw) + ",50\n";
        }
    }
    return text;
}

class EntryChecksWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        WriteTable("MirdaA.dat", TableText(70, true));
        WriteTable("MirdaC.dat", TableText(40, false));
    }
    QLineEdit* Field(const char* name) const { return Find<QLineEdit>(name); }
    bool Warned(const char* name) const { return HasFieldWarning(Field(name)); }
    QString Note() const { return Find<QLabel>("EntryNote")->text(); }
};

TEST_F(EntryChecksWindowTest, EveryRawScoreFieldShowsItsRangeFromTheLoadedTable) {
    OpenWindow();
    EXPECT_EQ(Field("EditEx1")->toolTip(), QStringLiteral(" 最大１８０"));
    EXPECT_EQ(Field("EditEx4")->toolTip(), QStringLiteral(" 最大７０"));
    EXPECT_EQ(Field("EditEx8")->toolTip(), QStringLiteral(" 最大４０"));
    // A test the table does not list keeps its whole range; the trials tell their sum's.
    EXPECT_EQ(Field("EditEx2")->toolTip(), QStringLiteral(" 最大９０"));
    EXPECT_EQ(Field("EditEx13")->toolTip(), QStringLiteral(" 三回の合計 最大１４４"));
    Find<TRadioGroup>("RadioGroup3")->Item(0)->click();
    EXPECT_EQ(Field("EditEx4")->toolTip(), QStringLiteral(" 最大４０"));
    WriteTable("MirdaA.dat", "T04Q\n5,50\n6,50\n");
    Find<TRadioGroup>("RadioGroup3")->Item(1)->click();
    EXPECT_EQ(Field("EditEx4")->toolTip(), QStringLiteral(" 最小５ 最大６"));
}

TEST_F(EntryChecksWindowTest, LeavingAFieldBeyondTheTableMarksItUntilCorrected) {
    OpenWindow();
    TypeAndEnter("EditEx4", QStringLiteral("75"));
    EXPECT_TRUE(Warned("EditEx4"));
    EXPECT_EQ(Note(), QStringLiteral("粗点 4 は 0～70 の範囲です（75）"));
    EXPECT_EQ(Find<QLabel>("LabelEx04Q")->text(), QStringLiteral("-")) << "converted as before";
    EXPECT_EQ(FocusedName(), QStringLiteral("EditEx5")) << "nothing blocks the way on";

    // Another field left cleanly: the first field still warned about stays named and marked.
    TypeAndEnter("EditEx8", QStringLiteral("17"));
    EXPECT_EQ(Note(), QStringLiteral("粗点 8 の 17 は換算表にありません"));
    TypeAndEnter("EditEx8", QStringLiteral("16"));
    EXPECT_FALSE(Warned("EditEx8"));
    EXPECT_TRUE(Warned("EditEx4"));
    EXPECT_EQ(Note(), QStringLiteral("粗点 4 は 0～70 の範囲です（75）"));

    // 器1's trials are held against the table as their sum (145 is beyond 0 to 144).
    TypeAndEnter("EditEx12", QStringLiteral("50"));
    TypeAndEnter("EditEx13", QStringLiteral("50"));
    TypeAndEnter("EditEx14", QStringLiteral("45"));
    EXPECT_TRUE(Warned("EditEx12") && Warned("EditEx13") && Warned("EditEx14"));
    EXPECT_EQ(Note(), QStringLiteral("粗点 器1 の合計は 0～144 の範囲です（145）"));
    TypeAndEnter("EditEx14", QStringLiteral("44"));
    EXPECT_FALSE(Warned("EditEx12") || Warned("EditEx13") || Warned("EditEx14"));

    TypeAndEnter("EditEx4", QStringLiteral("70"));
    EXPECT_FALSE(Warned("EditEx4"));
    EXPECT_EQ(Note(), QString());
}

// The warning never blocks: 入力終了 commits the value as typed, and a file holding a value that
// is no number shows it as it stands, marked.
TEST_F(EntryChecksWindowTest, WarnsButCommitsAndShowsFileEntriesAsTheyStand) {
    const std::string path = WorkPath("二年一組.csv");
    ExamineeRecord odd = Examinee("山田 太郎", "1001", 1, "3.5");
    WriteDataFile(path, {odd});
    startingFile_ = Path(path);
    OpenWindow();
    EXPECT_EQ(Field("EditEx1")->text(), QStringLiteral("3.5"));
    EXPECT_TRUE(Warned("EditEx1"));
    EXPECT_EQ(Note(), QStringLiteral("粗点 1 は数字ではありません（3.5）"));

    TypeAndEnter("EditEx4", QStringLiteral("99"));
    ClickButton(window_.get(), "Button1");
    EXPECT_TRUE(prompts_->Questions.isEmpty() && prompts_->Errors.isEmpty());
    const ExamineeRecord committed =
        ReadExamineeLine(ReadExamineeFile(Path(path)).Content->ExamineeLines.at(0));
    EXPECT_EQ(committed.RawEntry[0], "3.5");
    EXPECT_EQ(committed.RawEntry[3], "99");
    EXPECT_TRUE(Warned("EditEx4")) << "shown again as committed";
}

// Full-width digits typed with the input method on become ASCII digits; anything else that
// cannot be a raw score is refused where it is typed, and the status bar says so. Characters a
// file put there stay when the user types beside them.
TEST_F(EntryChecksWindowTest, WhatCannotBeARawScoreIsRefusedAtTyping) {
    OpenWindow();
    QLineEdit* field = Field("EditEx1");
    Focus("EditEx1");
    field->insert(QStringLiteral("１２"));
    EXPECT_EQ(field->text(), QStringLiteral("12"));
    EXPECT_EQ(Note(), QString());
    field->insert(QStringLiteral("a3.5"));
    EXPECT_EQ(field->text(), QStringLiteral("1235"));
    EXPECT_EQ(Note(), QStringLiteral("粗点には数字だけを入力できます（「a.」は入りません）"));
    QTest::keyClicks(field, QStringLiteral("-x"));
    EXPECT_EQ(field->text(), QStringLiteral("1235"));
    field->setCursorPosition(2);
    field->insert(QStringLiteral("０"));
    EXPECT_EQ(field->text(), QStringLiteral("12035"));
    EXPECT_EQ(field->cursorPosition(), 3);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(window_->Sheet().RawEntry[0], "12035");

    // Other fields take any text as before.
    TypeAndEnter("ed_PName", QStringLiteral("山田 ３"));
    EXPECT_EQ(Field("ed_PName")->text(), QStringLiteral("山田 ３"));
}

TEST_F(EntryChecksWindowTest, TheAgeIsHeldAgainstTheRuleThatChoosesTheTable) {
    OpenWindow();
    TypeAndEnter("ed_PAge", QStringLiteral("15"));
    EXPECT_FALSE(Warned("ed_PAge"));
    EXPECT_EQ(Find<TRadioGroup>("RadioGroup3")->ItemIndex(), 1);
    Find<TRadioGroup>("RadioGroup3")->Item(0)->click();
    EXPECT_TRUE(Warned("ed_PAge"));
    EXPECT_EQ(Note(),
              QStringLiteral("年齢 15 歳の換算表は高校以上用です（中学生用になっています）"));
    TypeAndEnter("ed_PAge", QStringLiteral("7"));
    EXPECT_EQ(Note(), QStringLiteral("年齢は 12～99 の範囲です（7）"));
    TypeAndEnter("ed_PAge", QStringLiteral("13"));
    EXPECT_FALSE(Warned("ed_PAge"));
    TypeAndEnter("ed_PAge", QString());
    EXPECT_FALSE(Warned("ed_PAge")) << "an empty age is the file check's to report";
}

} // namespace
