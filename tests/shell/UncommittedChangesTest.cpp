// Changes that 入力終了 has not committed: the question before each way out (a record button,
// opening a file, creating a file, closing), its three answers, no question without changes,
// and the mark that shows such changes.
#include "WindowFixture.h"
#include "WorkingFileSupport.h"

#include "shell/controls/RadioGroup.h"
#include "text/Cp932.h"

#include <QAction>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <ostream>

namespace {

using Answer = Prompts::Answer;

const QString Question =
    QStringLiteral("入力の確認|入力終了していない変更があります。保存しますか？");

enum class Way { RecordButton, OpenFile, NewFile, Close };

const std::vector<ExamineeRecord> Three = {Examinee("一郎", "1"), Examinee("二郎", "2"),
                                           Examinee("三郎", "3")};

class ChangesTest : public WindowTest {
protected:
    // Starts on a file of three examinees, at the last one.
    void Start() {
        path_ = WorkPath("三年一組.csv");
        WriteDataFile(path_, Three, true);
        OpenWindow([this](QDialog& dialog) {
            prompts_->OpenFileAnswers.push_back(QString::fromStdString(path_));
            return OpenExistingAnswer()(dialog);
        });
    }
    QString Text(const char* name) const { return Find<QLineEdit>(name)->text(); }
    bool Marked() const { return Find<QLabel>("ChangesMark")->isVisible(); }
    std::vector<std::string> LinesOnDisk() const {
        return ReadExamineeFile(Path(path_)).Content->ExamineeLines;
    }
    // The other 換算表 (中学生用), a name committed with Enter, and a raw score typed into a
    // field that keeps the focus.
    void TypeChanges() {
        Find<TRadioGroup>("RadioGroup3")->Item(0)->click();
        TypeAndEnter("ed_PName", QStringLiteral("誰か"));
        Focus("EditEx1");
        QTest::keyClicks(Find<QLineEdit>("EditEx1"), QStringLiteral("180"));
    }
    // Takes the way out; true when the window went on (moved, opened, created, closed).
    bool TakeWay(Way way) {
        switch (way) {
        case Way::RecordButton:
            ClickButton(window_.get(), "SpeedButton1");
            return Text("EditEx20") == QStringLiteral("1/3");
        case Way::OpenFile: {
            const std::string other = WorkPath("別の組.csv");
            WriteDataFile(other, {Examinee("四郎", "4")});
            prompts_->OpenFileAnswers.push_back(QString::fromStdString(other));
            Find<QAction>("File_Open")->trigger();
            return Text("ed_PName") == QStringLiteral("四郎");
        }
        case Way::NewFile: {
            const QString created = QString::fromStdString(WorkPath("新しい組.csv"));
            prompts_->DialogAnswers.push_back(NewFileAnswer(created));
            Find<QAction>("File_New")->trigger();
            return QFileInfo::exists(created);
        }
        case Way::Close:
            window_->close();
            return !window_->isVisible();
        }
        return false;
    }

    std::string path_;
};

struct ChangesCase {
    Way Taken;
    Answer Given;
};

// Names the case in the test's output, e.g. "OpenFile, Cancel".
void PrintTo(const ChangesCase& c, std::ostream* out) {
    static const char* const Ways[] = {"RecordButton", "OpenFile", "NewFile", "Close"};
    static const char* const Answers[] = {"Yes", "No", "Cancel"};
    *out << Ways[static_cast<int>(c.Taken)] << ", " << Answers[static_cast<int>(c.Given)];
}

class ChangesQuestion : public ChangesTest, public ::testing::WithParamInterface<ChangesCase> {};

// はい commits what was typed (also the raw score whose field kept the focus) and goes on;
// いいえ goes on with the file as it was, the table of the examinee's own 換算表 loaded again;
// キャンセル stays with the typing on screen.
TEST_P(ChangesQuestion, EachAnswerOnEachWayOut) {
    const ChangesCase c = GetParam();
    Start();
    TypeChanges();
    EXPECT_TRUE(Marked());
    prompts_->ThreeWayAnswers.push_back(c.Given);
    const bool wentOn = TakeWay(c.Taken);

    EXPECT_EQ(prompts_->ThreeWayQuestions, QStringList{Question});
    EXPECT_EQ(wentOn, c.Given != Answer::Cancel);
    const std::vector<std::string> lines = LinesOnDisk();
    ASSERT_EQ(lines.size(), 3U);
    if (c.Given == Answer::Yes) {
        const ExamineeRecord committed = ReadExamineeLine(lines[2]);
        EXPECT_EQ(committed.Name, Cp932::FromUtf8("誰か"));
        EXPECT_EQ(committed.RawEntry[0], "180");
        EXPECT_EQ(committed.TableItem, 0);
    } else {
        EXPECT_EQ(lines, LinesOf(Three));
    }
    if (c.Given == Answer::No && c.Taken != Way::Close) {
        // Whichever examinee the screen shows now is of 高校以上用, test 1 at raw 5: 70.
        EXPECT_EQ(Find<TRadioGroup>("RadioGroup3")->ItemIndex(), 1);
        EXPECT_EQ(window_->Sheet().ConvScore[0], 70);
    }
    if (c.Given == Answer::Cancel) {
        EXPECT_EQ(Find<TRadioGroup>("RadioGroup3")->ItemIndex(), 0);
        EXPECT_EQ(Text("ed_PName"), QStringLiteral("誰か"));
        EXPECT_EQ(Text("EditEx1"), QStringLiteral("180"));
        EXPECT_EQ(Text("EditEx20"), QStringLiteral("3/3"));
        EXPECT_TRUE(Marked());
    } else if (c.Taken == Way::NewFile) {
        // The screen stays on the examinee, as committed or as it was.
        EXPECT_EQ(Text("ed_PName"),
                  c.Given == Answer::Yes ? QStringLiteral("誰か") : QStringLiteral("三郎"));
        EXPECT_FALSE(Marked());
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllWays, ChangesQuestion,
    ::testing::Values(
        ChangesCase{Way::RecordButton, Answer::Yes}, ChangesCase{Way::RecordButton, Answer::No},
        ChangesCase{Way::RecordButton, Answer::Cancel}, ChangesCase{Way::OpenFile, Answer::Yes},
        ChangesCase{Way::OpenFile, Answer::No}, ChangesCase{Way::OpenFile, Answer::Cancel},
        ChangesCase{Way::NewFile, Answer::Yes}, ChangesCase{Way::NewFile, Answer::No},
        ChangesCase{Way::NewFile, Answer::Cancel}, ChangesCase{Way::Close, Answer::Yes},
        ChangesCase{Way::Close, Answer::No}, ChangesCase{Way::Close, Answer::Cancel}));

// Without changes nothing is asked (an unexpected question fails the test), also after a
// change was typed back to what was shown.
TEST_F(ChangesTest, WithoutChangesNothingIsAsked) {
    for (const Way way : {Way::RecordButton, Way::OpenFile, Way::NewFile, Way::Close}) {
        Start();
        TypeAndEnter("ed_PName", QStringLiteral("誰か"));
        TypeAndEnter("ed_PName", QStringLiteral("三郎"));
        EXPECT_FALSE(Marked());
        EXPECT_TRUE(TakeWay(way));
        EXPECT_TRUE(prompts_->ThreeWayQuestions.isEmpty());
        window_.reset();
    }
}

// Every kind of field counts: a choice, the memo, a trial; a commit or a move clears the mark.
TEST_F(ChangesTest, TheMarkShowsChangesOfEveryKindUntilCommitted) {
    Start();
    EXPECT_FALSE(Marked());
    Find<TRadioGroup>("RadioGroup1")->Item(1)->click();
    EXPECT_TRUE(Marked());
    Find<TRadioGroup>("RadioGroup1")->Item(0)->click();
    EXPECT_FALSE(Marked());
    Find<QPlainTextEdit>("Memo1")->setPlainText(QStringLiteral("欠席"));
    EXPECT_TRUE(Marked());
    ClickButton(window_.get(), "Button1");
    EXPECT_FALSE(Marked());
    TypeAndEnter("EditEx13", QStringLiteral("7"));
    EXPECT_TRUE(Marked());
    prompts_->ThreeWayAnswers.push_back(Answer::No);
    ClickButton(window_.get(), "SpeedButton2");
    EXPECT_FALSE(Marked());
    EXPECT_EQ(Text("EditEx20"), QStringLiteral("2/3"));
}

// A new examinee answered いいえ goes back to the empty examinee with the school kept.
TEST_F(ChangesTest, NoOnANewExamineeEmptiesItAgain) {
    Start();
    ClickButton(window_.get(), "SpeedButton5");
    TypeAndEnter("ed_School", QStringLiteral("北高校"));
    TypeAndEnter("ed_PName", QStringLiteral("四郎"));
    TypeAndEnter("EditEx1", QStringLiteral("5"));
    prompts_->ThreeWayAnswers.push_back(Answer::No);
    ClickButton(window_.get(), "SpeedButton5");
    EXPECT_EQ(Text("EditEx20"), QStringLiteral("4/3"));
    EXPECT_EQ(Text("ed_PName"), QString());
    EXPECT_EQ(Text("EditEx1"), QString());
    EXPECT_EQ(Text("ed_School"), QStringLiteral("南高校"));
    EXPECT_EQ(window_->Sheet().ConvScore[0], 0);
    EXPECT_EQ(window_->Working().ExamineeLines().size(), 3U);
}

} // namespace
