// The examinee on screen: navigation at the ends of the list, a new examinee, commit, delete,
// typing discarded after the question, a missing table, the memo's lines, each field of the line
// in its own control (and none taking a change in a file the clerk may only read), and a round
// trip through the window.
#include "WindowFixture.h"
#include "WorkingFileSupport.h"

#include "shell/controls/LabelEx.h"
#include "shell/controls/RadioGroup.h"
#include "shell/mainwindow/MemoLines.h"
#include "text/Cp932.h"
#include "text/FieldListEncoding.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <sys/stat.h>

namespace {

QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

class RecordTest : public WindowTest {
protected:
    // Starts on a file of these examinees, written with LF line ends so that a rewrite shows.
    void StartOn(const std::vector<ExamineeRecord>& records) {
        path_ = WorkPath("class.csv");
        WriteDataFile(path_, records, true);
        OpenWindow([this](QDialog& dialog) {
            prompts_->OpenFileAnswers.push_back(Q(path_));
            return OpenExistingAnswer()(dialog);
        });
        ASSERT_TRUE(prompts_->Errors.isEmpty());
    }
    void Click(const char* name) { ClickButton(window_.get(), name); }
    QString Text(const char* name) const { return Find<QLineEdit>(name)->text(); }
    QString Position() const { return Text("EditEx20"); }
    int32_t Record() const { return window_->Working().CurrentRecord(); }
    bool Rewritten() const { return ReadBytes(path_).find('\r') != std::string::npos; }
    size_t LinesOnDisk() const {
        const std::string bytes = ReadBytes(path_);
        return static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) - 5;
    }

    std::string path_;
};

const std::vector<ExamineeRecord> Three = {Examinee("一郎", "1"), Examinee("二郎", "2"),
                                           Examinee("三郎", "3")};

TEST_F(RecordTest, WithoutExamineesEveryMoveStaysAtZero) {
    StartOn({});
    EXPECT_EQ(Position(), QStringLiteral("0/0"));
    for (const char* button : {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4"}) {
        Click(button);
        EXPECT_EQ(Record(), 0) << button;
        EXPECT_EQ(Position(), QStringLiteral("0/0")) << button;
    }
}

TEST_F(RecordTest, MovesStopAtTheEndsOfTheList) {
    StartOn(Three);
    const struct {
        const char* Button;
        const char* Position;
        const char* Name;
    } moves[] = {
        {"SpeedButton3", "3/3", "三郎"},                                  // next on the last stays
        {"SpeedButton1", "1/3", "一郎"}, {"SpeedButton2", "1/3", "一郎"}, // previous on the first
        {"SpeedButton3", "2/3", "二郎"}, {"SpeedButton4", "3/3", "三郎"},
        {"SpeedButton5", "4/3", ""},     {"SpeedButton2", "3/3", "三郎"}, // back from a new one
    };
    for (const auto& move : moves) {
        Click(move.Button);
        EXPECT_EQ(Position(), QString::fromLatin1(move.Position)) << move.Button;
        EXPECT_EQ(Text("ed_PName"), QString::fromUtf8(move.Name)) << move.Button;
    }
    EXPECT_FALSE(Rewritten()); // moving never saves
}

// The position box was 48 pixels wide whatever it held: "300/300" showed as "00/300". A longer
// position widens it to the left, and the row keeps its order without overlapping.
TEST_F(RecordTest, ThePositionShowsEveryDigitAndTheRowStaysInOrder) {
    std::vector<ExamineeRecord> many;
    for (int k = 1; k <= 1000; ++k) {
        many.push_back(Examinee("生徒", std::to_string(k).c_str()));
    }
    StartOn(many);
    Click("SpeedButton4");
    ASSERT_EQ(Position(), QStringLiteral("1000/1000"));
    auto* box = Find<QLineEdit>("EditEx20");
    box->grab(); // lays the text out as painted, scrolled or not
    EXPECT_EQ(box->cursorPositionAt(QPoint(box->contentsRect().left() + 3, box->height() / 2)), 0)
        << "the first digit is not shown";
    const char* row[] = {"sb_Delete",    "SpeedButton1", "SpeedButton2", "EditEx20",
                         "SpeedButton3", "SpeedButton4", "SpeedButton5"};
    for (size_t k = 1; k < std::size(row); ++k) {
        const QWidget* left = Find<QWidget>(row[k - 1]);
        const QWidget* right = Find<QWidget>(row[k]);
        EXPECT_LE(left->geometry().right(), right->geometry().left()) << row[k - 1] << row[k];
    }
    Click("SpeedButton1");
    EXPECT_EQ(Position(), QStringLiteral("1/1000"));
}

TEST_F(RecordTest, NewExamineeKeepsSchoolClassAndChoicesOnly) {
    ExamineeRecord shown = Examinee("三郎", "3", 0, "5");
    shown.Course = Cp932::FromUtf8("普通科");
    shown.Grade = "2";
    shown.Class = "4";
    shown.Kana = Cp932::FromUtf8("さぶろう");
    shown.Age = "13";
    shown.SexItem = 1;
    shown.MemoLines = {"memo"};
    shown.RawEntry[11] = "50";
    StartOn({Three[0], Three[1], shown});
    ASSERT_EQ(Find<TLabelEx>("LabelEx01K")->text(), QStringLiteral("60"));

    Click("SpeedButton5");
    EXPECT_EQ(Position(), QStringLiteral("4/3"));
    for (const char* emptied :
         {"ed_PName", "ed_Kana", "ed_PAge", "ed_PNum", "EditEx1", "EditEx12"}) {
        EXPECT_EQ(Text(emptied), QString()) << emptied;
    }
    EXPECT_EQ(Find<QPlainTextEdit>("Memo1")->toPlainText(), QString());
    EXPECT_EQ(Find<TLabelEx>("LabelEx01K")->text(), QString());
    EXPECT_EQ(Find<TLabelEx>("LabelExP01")->text(), QString());
    EXPECT_EQ(window_->Sheet().RawEntry[11], "");
    EXPECT_EQ(window_->Sheet().ConvScore[0], 0);
    EXPECT_EQ(Text("ed_School"), QStringLiteral("南高校"));
    EXPECT_EQ(Text("ed_cause"), QStringLiteral("普通科"));
    EXPECT_EQ(Text("ed_Grade"), QStringLiteral("2"));
    EXPECT_EQ(Text("ed_Class"), QStringLiteral("4"));
    EXPECT_EQ(Find<TRadioGroup>("RadioGroup3")->ItemIndex(), 0);
    EXPECT_EQ(Find<TRadioGroup>("RadioGroup1")->ItemIndex(), 1);
    EXPECT_EQ(Find<TRadioGroup>("RadioGroup2")->ItemIndex(), 0);
}

TEST_F(RecordTest, CommitAppendsANewExamineeAndWritesTheFile) {
    StartOn(Three);
    Click("SpeedButton5");
    TypeAndEnter("ed_PName", QStringLiteral("四郎"));
    TypeAndEnter("ed_PNum", QStringLiteral("4"));
    TypeAndEnter("EditEx1", QStringLiteral("5"));
    Click("Button1");

    EXPECT_EQ(Position(), QStringLiteral("4/4"));
    EXPECT_EQ(Text("ed_PName"), QStringLiteral("四郎"));
    EXPECT_EQ(window_->Working().ExamineeLines().size(), 4U);
    EXPECT_EQ(ReadBytes(path_), FileBytes({2003, 2, 14}, "", "",
                                          {Three[0], Three[1], Three[2], Examinee("四郎", "4")}));
    EXPECT_TRUE(Find<QAbstractButton>("sb_Delete")->isEnabled());

    // A commit on a listed examinee replaces its line.
    Click("SpeedButton1");
    TypeAndEnter("ed_PName", QStringLiteral("一子"));
    Click("Button1");
    EXPECT_EQ(Position(), QStringLiteral("1/4"));
    EXPECT_EQ(window_->Working().ExamineeLines()[0], LinesOf({Examinee("一子", "1")})[0]);
}

TEST_F(RecordTest, MovingAwayAnsweredNoDiscardsWhatWasTyped) {
    StartOn(Three);
    TypeAndEnter("ed_PName", QStringLiteral("誰か"));
    TypeAndEnter("EditEx1", QStringLiteral("180"));
    ASSERT_EQ(Find<TLabelEx>("LabelEx01K")->text(), QStringLiteral("99"));
    prompts_->ThreeWayAnswers.push_back(Prompts::Answer::No);
    Click("SpeedButton1");
    Click("SpeedButton4");
    EXPECT_EQ(Text("ed_PName"), QStringLiteral("三郎"));
    EXPECT_EQ(Text("EditEx1"), QStringLiteral("5"));
    EXPECT_EQ(Find<TLabelEx>("LabelEx01K")->text(), QStringLiteral("70"));
    EXPECT_EQ(window_->Working().ExamineeLines(), LinesOf(Three));
}

TEST_F(RecordTest, DeletingTheLastShowsTheNewLast) {
    StartOn(Three);
    prompts_->YesNoAnswers.push_back(true);
    Click("SpeedButton4");
    Click("sb_Delete");
    EXPECT_EQ(prompts_->Questions,
              QStringList{QStringLiteral("削除の確認|このデータを削除してよろしいですか？")});
    EXPECT_EQ(Position(), QStringLiteral("2/2"));
    EXPECT_EQ(Text("ed_PName"), QStringLiteral("二郎"));
    EXPECT_EQ(ReadBytes(path_), FileBytes({2003, 2, 14}, "", "", {Three[0], Three[1]}));
}

TEST_F(RecordTest, DeletingTheOnlyExamineeLeavesAnEmptyScreen) {
    StartOn({Three[0]});
    prompts_->YesNoAnswers.push_back(true);
    Click("sb_Delete");
    EXPECT_EQ(Position(), QStringLiteral("0/0"));
    EXPECT_EQ(Text("ed_PName"), QString());
    EXPECT_EQ(Text("EditEx1"), QString());
    EXPECT_EQ(LinesOnDisk(), 0U);
}

TEST_F(RecordTest, NoToTheQuestionStillRewritesTheFile) {
    StartOn(Three);
    Click("SpeedButton2");
    TypeAndEnter("ed_PName", QStringLiteral("誰か"));
    prompts_->YesNoAnswers.push_back(false);
    Click("sb_Delete");
    EXPECT_TRUE(Rewritten());
    EXPECT_EQ(LinesOnDisk(), 3U);
    EXPECT_EQ(Position(), QStringLiteral("2/3"));
    EXPECT_EQ(Text("ed_PName"), QStringLiteral("二郎"));
}

TEST_F(RecordTest, DeleteOnANewExamineeAsksNothingAndRewrites) {
    StartOn(Three);
    Click("SpeedButton5");
    Click("sb_Delete");
    EXPECT_TRUE(prompts_->Questions.isEmpty());
    EXPECT_TRUE(Rewritten());
    EXPECT_EQ(LinesOnDisk(), 3U);
    EXPECT_EQ(Position(), QStringLiteral("4/3"));
}

// The table of field 8 cannot be loaded: the error is shown once and the screen still shows
// that examinee whole, never a mix of two.
TEST_F(RecordTest, MissingTableStillShowsTheWholeExaminee) {
    ExamineeRecord junior = Examinee("一郎", "1", 0, "7");
    junior.RawEntry[18] = "33";
    junior.SexItem = 1;
    StartOn({junior, Examinee("二郎", "2", 1, "5")});
    RemoveTable("MirdaC.dat");
    Click("SpeedButton1");

    ASSERT_EQ(prompts_->Errors.size(), 1);
    EXPECT_EQ(Position(), QStringLiteral("1/2"));
    EXPECT_EQ(Text("ed_PName"), QStringLiteral("一郎"));
    EXPECT_EQ(Text("EditEx1"), QStringLiteral("7"));
    EXPECT_EQ(Text("EditEx19"), QStringLiteral("33"));
    EXPECT_EQ(window_->Sheet().RawEntry[0], "7");
    EXPECT_EQ(Find<TRadioGroup>("RadioGroup3")->ItemIndex(), 0);
    EXPECT_EQ(Find<TRadioGroup>("RadioGroup1")->ItemIndex(), 1);
}

TEST_F(RecordTest, MemoLinesAreTheDisplayedLines) {
    OpenWindow();
    auto* memo = Find<QPlainTextEdit>("Memo1");
    const QString longLine(120, QLatin1Char('x'));
    const struct {
        QString Text;
        int Lines;
    } cases[] = {
        {QString(), 0},
        {QStringLiteral("遅刻\n"), 1},
        {QStringLiteral("遅刻\n\n再検査 要"), 3},
        {QStringLiteral("a\n\n"), 2},
        {longLine, -1},
    };
    for (const auto& memoCase : cases) {
        memo->setPlainText(memoCase.Text);
        const QStringList lines = DisplayedLines(*memo);
        if (memoCase.Lines >= 0) {
            EXPECT_EQ(lines.size(), memoCase.Lines) << memoCase.Text.toStdString();
        } else {
            EXPECT_GT(lines.size(), 1); // wrapped at the memo's width
            EXPECT_EQ(lines.join(QString()), longLine);
        }
    }
    memo->setPlainText(QStringLiteral("遅刻\n\n再検査 要\n"));
    EXPECT_EQ(DisplayedLines(*memo),
              (QStringList{QStringLiteral("遅刻"), QString(), QStringLiteral("再検査 要")}));
}

// The 31 fields of the examinee line, in its order, with the control that shows each, as a clerk
// sees the window: this list is the test's own, so that a field shown in the control of another
// is seen. For each, what the control shows (the text, the chosen item of a choice, the memo) for
// two examinees whose 31 values all differ, within a line and from one line to the other.
struct FormRow {
    const char* Control;
    QString First;
    QString Second;
};

std::vector<FormRow> EntryFormRows() {
    std::vector<FormRow> rows{
        {"ed_PNum", QStringLiteral("9001"), QStringLiteral("9002")},
        {"ed_School", QStringLiteral("北中学校"), QStringLiteral("南高校")},
        {"ed_cause", QStringLiteral("普通科"), QStringLiteral("商業科")},
        {"ed_Grade", QStringLiteral("3"), QStringLiteral("1")},
        {"ed_Class", QStringLiteral("2"), QStringLiteral("4")},
        {"ed_PName", QStringLiteral("山田 花子"), QStringLiteral("佐藤 一郎")},
        {"ed_Kana", QStringLiteral("やまだ はなこ"), QStringLiteral("さとう いちろう")},
        {"ed_PAge", QStringLiteral("13"), QStringLiteral("16")},
        {"RadioGroup3", QStringLiteral("0"), QStringLiteral("1")}, // C 中学生用, A 高校以上用
        {"RadioGroup1", QStringLiteral("1"), QStringLiteral("0")}, // F 女, M 男
        {"RadioGroup2", QStringLiteral("0"), QStringLiteral("1")}, // R 右きき, L 左きき
        {"Memo1", QStringLiteral("遅刻\n再検査"), QStringLiteral("欠席")},
    };
    for (int k = 0; k < RawEntryCount; ++k) {
        rows.push_back({nullptr, QString::number(40 + k), QString::number(60 + k)});
    }
    return rows;
}

QString RawFieldName(int rawEntry) {
    return QStringLiteral("EditEx%1").arg(rawEntry + 1);
}

// The examinee line whose fields the rows show, in the first or the second column.
std::string LineShownBy(const std::vector<FormRow>& rows, bool second) {
    ExamineeFields fields;
    for (int field = 0; field < ExamineeFieldCount; ++field) {
        const QString& shown = second ? rows[static_cast<size_t>(field)].Second
                                      : rows[static_cast<size_t>(field)].First;
        std::string& value = fields[static_cast<size_t>(field)];
        if (field >= TableField && field <= HandField) {
            value = ChoiceLetterOfField(field, shown.toInt());
        } else if (field == MemoField) {
            std::vector<std::string> lines;
            for (const QString& line : shown.split(QLatin1Char('\n'))) {
                lines.push_back(Cp932::FromUtf8(line.toStdString()));
            }
            value = EncodeFieldList(lines);
        } else {
            value = Cp932::FromUtf8(shown.toStdString());
        }
    }
    return BuildExamineeLine(fields);
}

class EntryFormTest : public RecordTest {
protected:
    QWidget* Control(int field) const {
        const char* name = rows_[static_cast<size_t>(field)].Control;
        const QString control =
            name != nullptr ? QString::fromLatin1(name) : RawFieldName(field - FirstRawField);
        auto* widget = window_->findChild<QWidget*>(control);
        EXPECT_NE(widget, nullptr) << control.toStdString();
        return widget;
    }
    QString Shown(int field) const {
        const QWidget* control = Control(field);
        if (const auto* group = qobject_cast<const TRadioGroup*>(control)) {
            return QString::number(group->ItemIndex());
        }
        if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control)) {
            return memo->toPlainText();
        }
        return static_cast<const QLineEdit*>(control)->text();
    }
    void ExpectShown(bool second) const {
        for (int field = 0; field < ExamineeFieldCount; ++field) {
            const FormRow& row = rows_[static_cast<size_t>(field)];
            EXPECT_EQ(Shown(field).toStdString(), (second ? row.Second : row.First).toStdString())
                << "field " << field;
        }
    }
    // Keys the second column in as a clerk does: the texts, then the choices (the age has chosen
    // a table by then), the memo and the raw scores.
    void KeySecond() {
        for (int field = 0; field < ExamineeFieldCount; ++field) {
            const QString& value = rows_[static_cast<size_t>(field)].Second;
            QWidget* control = Control(field);
            if (auto* group = qobject_cast<TRadioGroup*>(control)) {
                group->Item(value.toInt())->click();
            } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
                memo->setPlainText(value);
            } else {
                TypeAndEnter(control->objectName().toLatin1().constData(), value);
            }
        }
    }

    const std::vector<FormRow> rows_ = EntryFormRows();
};

// Each value of the line stands in its own control, and what the clerk keys into each control
// goes back into its own field: the file then holds the line keyed, byte for byte.
TEST_F(EntryFormTest, EachFieldIsShownInItsControlAndCommittedFromIt) {
    StartOn({ReadExamineeLine(LineShownBy(rows_, false))});
    ExpectShown(false);
    KeySecond();
    Click("Button1");
    EXPECT_TRUE(prompts_->Errors.isEmpty()) << prompts_->Errors.join(u'\n').toStdString();
    ExpectShown(true);
    EXPECT_EQ(ReadBytes(path_),
              FileBytes({2003, 2, 14}, "", "", {ReadExamineeLine(LineShownBy(rows_, true))}));
}

// In a file the clerk may only read, no control takes a change: no typing into a text or the
// memo, no click on another item of a choice.
TEST_F(EntryFormTest, NoControlTakesAChangeInAFileTheClerkMayOnlyRead) {
    path_ = WorkPath("class.csv");
    WriteDataFile(path_, {ReadExamineeLine(LineShownBy(rows_, false))});
    ASSERT_EQ(chmod(path_.c_str(), 0444), 0);
    OpenWindow([this](QDialog& dialog) {
        prompts_->OpenFileAnswers.push_back(Q(path_));
        return OpenExistingAnswer()(dialog);
    });
    ASSERT_TRUE(window_->IsReadOnly());
    for (int field = 0; field < ExamineeFieldCount; ++field) {
        QWidget* control = Control(field);
        if (auto* group = qobject_cast<TRadioGroup*>(control)) {
            QTest::mouseClick(group->Item(1 - group->ItemIndex()), Qt::LeftButton);
        } else {
            control->setFocus();
            QTest::keyClicks(control, QStringLiteral("7"));
        }
    }
    ExpectShown(false);
}

// Three examinees typed in a new file, the program closed and started again: the same three
// with the same results, and the file as the codecs write it.
TEST_F(RecordTest, RoundTripThroughTheWindow) {
    const std::string path = WorkPath("round.csv");
    OpenWindow(
        NewFileAnswer(Q(path), QStringLiteral("佐藤"), QStringLiteral("3年"), QDate(2004, 3, 1)));
    const struct {
        const char* Name;
        const char* Number;
        const char* Test1;
        const char* Memo;
    } typed[] = {{"山田 太郎", "101", "5", "遅刻"},
                 {"鈴木", "102", "180", ""},
                 {"高橋", "103", "181", "再検査 要"}};
    std::vector<ExamineeRecord> expected;
    std::vector<QString> results;
    for (const auto& examinee : typed) {
        Click("SpeedButton5");
        TypeAndEnter("ed_School", QStringLiteral("南高校"));
        TypeAndEnter("ed_PName", QString::fromUtf8(examinee.Name));
        TypeAndEnter("ed_PNum", QString::fromLatin1(examinee.Number));
        Focus("Memo1");
        Find<QPlainTextEdit>("Memo1")->insertPlainText(QString::fromUtf8(examinee.Memo));
        TypeAndEnter("EditEx1", QString::fromLatin1(examinee.Test1));
        Click("Button1");
        ExamineeRecord record = Examinee(examinee.Name, examinee.Number, 1, examinee.Test1);
        if (*examinee.Memo != '\0') {
            record.MemoLines = {Cp932::FromUtf8(examinee.Memo)};
        }
        expected.push_back(record);
        results.push_back(Find<TLabelEx>("LabelExKS")->text() + QLatin1Char('/') +
                          Find<TLabelEx>("LabelExSum")->text());
    }
    ASSERT_TRUE(prompts_->Errors.isEmpty());
    EXPECT_EQ(results, (std::vector<QString>{QStringLiteral("70/156"), QStringLiteral("99/185"),
                                             QStringLiteral("0/86")}));
    ASSERT_TRUE(window_->close());
    const std::string written = FileBytes({2004, 3, 1}, "3年", "佐藤", expected);
    EXPECT_EQ(ReadBytes(path), written);

    OpenWindow([&](QDialog& dialog) {
        prompts_->OpenFileAnswers.push_back(Q(path));
        return OpenExistingAnswer()(dialog);
    });
    EXPECT_EQ(Position(), QStringLiteral("3/3"));
    for (size_t k = 0; k < 3; ++k) {
        Click(k == 0 ? "SpeedButton1" : "SpeedButton3");
        EXPECT_EQ(Text("ed_PName"), QString::fromUtf8(typed[k].Name));
        EXPECT_EQ(Find<QPlainTextEdit>("Memo1")->toPlainText(), QString::fromUtf8(typed[k].Memo));
        EXPECT_EQ(Find<TLabelEx>("LabelExKS")->text() + QLatin1Char('/') +
                      Find<TLabelEx>("LabelExSum")->text(),
                  results[k]);
    }
    ASSERT_TRUE(window_->close());
    EXPECT_EQ(ReadBytes(path), written);
}

} // namespace
