// データの点検 and 照合 through the real window: the check's list and the examinee it shows, the
// list before the whole-class print, and two keyings of one class resolved into the file a clerk
// keying the right values by hand would have written, with the record of verified examinees that
// takes an examinee only once the file holds its settled line, survives closing and counts an
// examinee changed since as unverified.
#include "WindowFixture.h"
#include "WorkingFileSupport.h"

#include "datafile/verify/VerificationRecord.h"
#include "shell/checking/UCheck.h"
#include "shell/checking/UVerify.h"
#include "shell/controls/RadioGroup.h"
#include "shell/services/SharingTexts.h"
#include "shell/services/VerifyTexts.h"
#include "text/Cp932.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <optional>

namespace {

// Test 1 lists raw 5 and 180; no other test is listed, so any raw score passes there.
class VerifyWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        WriteTable("MirdaA.dat", "T01K\n5,70\n180,99\n");
    }
    void Trigger(const char* actionName) {
        auto* action = Find<QAction>(actionName);
        ASSERT_TRUE(action->isEnabled()) << actionName;
        action->trigger();
    }
    // Starts the window on a working file of these examinees in the 作業 folder.
    void OpenOn(const char* name, const std::vector<ExamineeRecord>& records) {
        path_ = WorkPath(name);
        WriteDataFile(path_, records);
        startingFile_ = Path(path_);
        OpenWindow();
        prompts_->DialogAnswers.clear(); // the start-up dialog's: the starting file opened instead
        ASSERT_EQ(window_->Working().Count(), static_cast<int32_t>(records.size()));
    }
    QString Text(const char* name) const { return Find<QLineEdit>(name)->text(); }
    QString VerifiedCount() const {
        const auto* label = Find<QLabel>("VerifiedCount");
        return label->isVisible() ? label->text() : QString();
    }
    std::string path_;
};

// A scored examinee whose age fits its table, so that only the slip looked for is found.
ExamineeRecord Clean(const char* name, const char* number, const char* test1 = "5") {
    ExamineeRecord examinee = Examinee(name, number, 1, test1);
    examinee.Age = "16";
    examinee.RawEntry.fill("5");
    examinee.RawEntry[0] = test1;
    return examinee;
}

// A pupil of 14, scored with 中学生用 (item 0 of 換算表).
ExamineeRecord Junior(const char* name, const char* number, const char* test1) {
    ExamineeRecord examinee = Examinee(name, number, 0, test1);
    examinee.Age = "14";
    return examinee;
}

template <typename Dialog> Dialog* As(QDialog& dialog) {
    auto* typed = qobject_cast<Dialog*>(&dialog);
    EXPECT_NE(typed, nullptr) << dialog.objectName().toStdString();
    return typed;
}

TEST_F(VerifyWindowTest, TheChecksListShowsTheExamineeChosen) {
    ExamineeRecord twice = Clean("佐藤 花子", "1001");
    OpenOn("二年一組.csv", {Clean("山田 太郎", "1001"), Clean("鈴木 一郎", "1002"), twice,
                            Examinee("高橋 四郎", "1004", 1, "")});
    QStringList lines;
    prompts_->DialogAnswers.push_back([&](QDialog& dialog) {
        TFCheck* check = As<TFCheck>(dialog);
        QTreeWidget* list = check->List();
        for (int k = 0; k < list->topLevelItemCount(); ++k) {
            lines.push_back(list->topLevelItem(k)->text(0) + u'|' + list->topLevelItem(k)->text(1) +
                            u'|' + list->topLevelItem(k)->text(3));
        }
        list->setCurrentItem(list->topLevelItem(1)); // 佐藤 花子
        check->findChild<QPushButton*>(QStringLiteral("ShowButton"))->click();
        return check->result();
    });
    Trigger("File_Check");
    EXPECT_TRUE(prompts_->Errors.isEmpty()) << prompts_->Errors.join(u'\n').toStdString();
    EXPECT_EQ(lines, QStringList({QStringLiteral("1 番目|1001|受験番号 1001 は 3 番目にもあります"),
                                  QStringLiteral("3 番目|1001|受験番号 1001 は 1 番目にもあります"),
                                  QStringLiteral("4 番目|1004|年齢が空です"),
                                  QStringLiteral("||未採点です（粗点がひとつもありません）")}));
    EXPECT_EQ(Text("EditEx20"), QStringLiteral("3/4"));
    EXPECT_EQ(Text("ed_PName"), QStringLiteral("佐藤 花子"));
}

// The whole-class print shows the list first when it found something: キャンセル prints nothing,
// 印刷する goes on to the print dialog; a clean class goes straight to it.
TEST_F(VerifyWindowTest, TheWholeClassPrintShowsTheListFirst) {
    OpenOn("二年一組.csv", {Clean("山田 太郎", "1001"), Examinee("高橋 四郎", "1004", 1, "")});
    const QString pdf = QString::fromStdString(WorkPath("全員.pdf"));
    prompts_->DialogAnswers.push_back([](QDialog& dialog) {
        EXPECT_NE(dialog.findChild<QPushButton*>(QStringLiteral("PrintButton")), nullptr);
        return static_cast<int>(QDialog::Rejected);
    });
    Trigger("File_PrintAll");
    EXPECT_TRUE(prompts_->DialogAnswers.empty());
    EXPECT_FALSE(QFileInfo::exists(pdf));

    prompts_->DialogAnswers.push_back(PrintDespiteFindings());
    prompts_->DialogAnswers.push_back(PrintInto(pdf));
    Trigger("File_PrintAll");
    EXPECT_TRUE(QFileInfo::exists(pdf));

    prompts_->YesNoAnswers.push_back(true);
    ClickButton(window_.get(), "sb_Delete");
    ASSERT_EQ(window_->Working().Count(), 1);
    QFile::remove(pdf);
    prompts_->DialogAnswers.push_back(PrintInto(pdf));
    Trigger("File_PrintAll");
    EXPECT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(prompts_->Errors.isEmpty()) << prompts_->Errors.join(u'\n').toStdString();
}

// Walks the dialog: for each examinee shown, `settle` decides its fields; then 確定 or 追加.
void Resolve(TFVerify& dialog, const std::function<void(TFVerify&, int)>& settle) {
    const int count = static_cast<int>(dialog.Items().size());
    for (int k = 0; k < count; ++k) {
        settle(dialog, dialog.Current());
        auto* resolve = dialog.findChild<QPushButton*>(QStringLiteral("ResolveButton"));
        ASSERT_TRUE(resolve->isEnabled()) << k;
        resolve->click();
    }
}

void Click(QDialog& dialog, const QString& name) {
    auto* button = dialog.findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name.toStdString();
    button->click();
}

// A junior-high pupil keyed with these differences from Junior(): age, 換算表 item, 性別 item
// and memo lines.
ExamineeRecord Keyed(ExamineeRecord examinee, const char* age, int tableItem, int sexItem = 0,
                     const std::vector<const char*>& memo = {}) {
    examinee.Age = age;
    examinee.TableItem = tableItem;
    examinee.SexItem = sexItem;
    for (const char* line : memo) {
        examinee.MemoLines.push_back(Cp932::FromUtf8(line));
    }
    return examinee;
}

TEST_F(VerifyWindowTest, ResolvingWritesTheFileAClerkKeyingByHandWrites) {
    // The first clerk keyed 佐藤's test 1 as 7 and 鈴木's name as 鈴本, and left 高橋 out; the
    // second clerk keyed the same sheets in another order, 山田's 5 as 05 and 佐藤's test 1 as 8,
    // and missed that 山田 is a girl with two lines of memo. The paper says 9 for 佐藤. The class
    // is a junior high school's, scored with 中学生用, the table the window does not start on.
    // The paper says 15 for 伊藤, whom the clerks keyed 13 and 14, and for 高橋, whom the second
    // clerk keyed 14: 15 chooses 高校以上用, as typing it would. 中村 is 15 and still scored
    // 中学生用, as both clerks chose against the age; the paper's 15 keeps that choice.
    WriteTable("MirdaC.dat", "T01K\n5,60\n180,98\n");
    const ExamineeRecord yamada = Junior("山田 太郎", "1001", "5");
    const ExamineeRecord ito = Junior("伊藤 五郎", "1005", "5");
    const ExamineeRecord nakamura = Junior("中村 六子", "1006", "5");
    OpenOn("二年一組.csv",
           {Keyed(yamada, "14", 0, 1, {"再検査", "右手にけが"}), Junior("佐藤 花子", "1002", "7"),
            Junior("鈴本 一郎", "1003", "5"), Keyed(ito, "13", 0), Keyed(nakamura, "15", 0)});
    const std::string second = WorkPath("二年一組_二人目.csv");
    WriteDataFile(second, {Keyed(nakamura, "16", 0), Junior("鈴木 一郎", "1003", "5"),
                           Junior("高橋 四郎", "1004", "180"),
                           Keyed(Junior("山田 太郎", "1001", "05"), "14", 0, 0, {"再検査"}),
                           Junior("佐藤 花子", "1002", "8"), ito});
    prompts_->OpenFileAnswers.push_back(QString::fromStdString(second));
    QStringList progress;
    prompts_->DialogAnswers.push_back([&](QDialog& dialog) {
        TFVerify* verify = As<TFVerify>(dialog);
        const auto progressText = [verify] {
            return verify->findChild<QLabel*>(QStringLiteral("VerifyProgress"))->text();
        };
        progress.push_back(progressText());
        EXPECT_EQ(verify->Items().size(), 6u);
        Resolve(*verify, [&](TFVerify& walk, int item) {
            const VerifyItem& shown = walk.Items()[static_cast<size_t>(item)];
            if (shown.Number == "1001") {
                EXPECT_EQ(shown.Fields, (std::vector<int>{SexField, MemoField}));
                Click(walk, QStringLiteral("First_9"));
                Click(walk, QStringLiteral("First_11"));
            } else if (shown.Number == "1002") {
                EXPECT_EQ(shown.Fields, std::vector<int>{FirstRawField});
                EXPECT_EQ(walk.findChild<QPushButton*>(QStringLiteral("First_12"))->text(),
                          QStringLiteral("7"));
                EXPECT_EQ(walk.findChild<QPushButton*>(QStringLiteral("Second_12"))->text(),
                          QStringLiteral("8"));
                auto* paper = walk.findChild<QLineEdit*>(QStringLiteral("Paper_12"));
                paper->setFocus();
                paper->insert(QStringLiteral("９"));
            } else if (shown.Number == "1003") {
                EXPECT_EQ(shown.Fields, std::vector<int>{NameField});
                Click(walk, QStringLiteral("Second_5"));
            } else if (shown.Number == "1005") {
                EXPECT_EQ(shown.Fields, std::vector<int>{AgeField});
                walk.findChild<QLineEdit*>(QStringLiteral("Paper_7"))
                    ->setText(QStringLiteral("15"));
            } else if (shown.Number == "1006") {
                EXPECT_EQ(shown.Fields, std::vector<int>{AgeField});
                Click(walk, QStringLiteral("First_7"));
            } else {
                EXPECT_EQ(shown.Number, "1004");
                EXPECT_FALSE(shown.First.has_value());
                walk.findChild<QLineEdit*>(QStringLiteral("Paper_7"))
                    ->setText(QStringLiteral("15"));
            }
            progress.push_back(progressText());
        });
        progress.push_back(progressText());
        return static_cast<int>(QDialog::Rejected);
    });
    Trigger("File_Verify");
    EXPECT_EQ(progress,
              QStringList(
                  {QStringLiteral("6 人中 6 人が未照合"), QStringLiteral("6 人中 6 人が未照合"),
                   QStringLiteral("6 人中 5 人が未照合"), QStringLiteral("6 人中 4 人が未照合"),
                   QStringLiteral("6 人中 3 人が未照合"), QStringLiteral("6 人中 2 人が未照合"),
                   QStringLiteral("6 人中 1 人が未照合"), QStringLiteral("6 人中 0 人が未照合")}));
    EXPECT_TRUE(prompts_->Errors.isEmpty()) << prompts_->Errors.join(u'\n').toStdString();
    EXPECT_EQ(VerifiedCount(), QStringLiteral("照合済み 6/6 人"));
    const std::string resolved = ReadBytes(path_);

    // The same class keyed by hand, right the first time, in a window of its own: the age chooses
    // the table, and a table chosen against it is clicked after the age.
    window_.reset();
    startingFile_ = Path();
    const std::string byHand = WorkPath("手入力.csv");
    OpenWindow(NewFileAnswer(QString::fromStdString(byHand)));
    const struct {
        const char* Name;
        const char* Number;
        const char* Age;
        const char* Test1;
        int TableClicked; // -1: the table the age chose
        int Sex;
        const char* Memo;
    } sheets[] = {{"山田 太郎", "1001", "14", "5", -1, 1, "再検査\n右手にけが"},
                  {"佐藤 花子", "1002", "14", "9", -1, 0, ""},
                  {"鈴木 一郎", "1003", "14", "5", -1, 0, ""},
                  {"伊藤 五郎", "1005", "15", "5", -1, 0, ""},
                  {"中村 六子", "1006", "15", "5", 0, 0, ""},
                  {"高橋 四郎", "1004", "15", "180", -1, 0, ""}};
    TypeAndEnter("ed_School", QStringLiteral("南高校"));
    ASSERT_EQ(Find<TRadioGroup>("RadioGroup3")->ItemIndex(), 1) << "高校以上用 to begin with";
    for (const auto& sheet : sheets) {
        TypeAndEnter("ed_PName", QString::fromUtf8(sheet.Name));
        TypeAndEnter("ed_PAge", QString::fromUtf8(sheet.Age));
        TypeAndEnter("ed_PNum", QString::fromUtf8(sheet.Number));
        if (sheet.TableClicked >= 0) {
            Find<TRadioGroup>("RadioGroup3")->Item(sheet.TableClicked)->click();
        }
        Find<TRadioGroup>("RadioGroup1")->Item(sheet.Sex)->click();
        Focus("Memo1");
        Find<QPlainTextEdit>("Memo1")->insertPlainText(QString::fromUtf8(sheet.Memo));
        TypeAndEnter("EditEx1", QString::fromUtf8(sheet.Test1));
        ClickButton(window_.get(), "Button1");
        ClickButton(window_.get(), "SpeedButton5");
    }
    EXPECT_TRUE(prompts_->Errors.isEmpty()) << prompts_->Errors.join(u'\n').toStdString();
    EXPECT_EQ(ReadBytes(byHand), resolved);
}

// 確定 records an examinee as verified only when the file then holds the line settled: not when
// another clerk changed that examinee on disk meanwhile and the clerk kept that change in the
// conflict question, and not when the window may no longer write (an examinee the file lacks
// included, whose line is then nowhere).
TEST_F(VerifyWindowTest, AnExamineeIsVerifiedOnlyWhenTheFileHoldsTheSettledLine) {
    const ExamineeRecord yamada = Clean("山田 太郎", "1001");
    const ExamineeRecord sato = Clean("佐藤 花子", "1002", "7");
    const ExamineeRecord takahashi = Clean("高橋 四郎", "1004");
    const ExamineeRecord satoElsewhere = Clean("佐藤 花子", "1002", "180"); // another clerk's
    const struct {
        const char* What;
        std::function<void()> Interfere; // while the dialog is open, before 確定
        std::vector<ExamineeRecord> OnDisk;
        QString Count;
        std::vector<const char*> Recorded;
        int Open; // examinees the dialog leaves unsettled
        int Errors;
    } cases[] = {
        {"the other clerk's change kept",
         [&] {
             WriteDataFile(path_, {yamada, satoElsewhere});
             prompts_->ChoiceAnswers.push_back(SharingTexts::KeepOnDisk);
         },
         {yamada, satoElsewhere, takahashi},
         QStringLiteral("照合済み 2/3 人"),
         {"1001,", "1004,"},
         1,
         1},
        {"read-only meanwhile",
         [&] { window_->SetReadOnly(true, QStringLiteral("ほかの人が使用中")); },
         {yamada, sato},
         QStringLiteral("照合済み 1/2 人"),
         {"1001,"},
         2,
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        window_.reset();
        QFile::remove(QString::fromStdString(WorkPath("二年一組.csv.照合記録.txt")));
        OpenOn("二年一組.csv", {yamada, sato});
        const std::string second = WorkPath("二年一組_二人目.csv");
        WriteDataFile(second, {yamada, Clean("佐藤 花子", "1002", "8"), takahashi});
        prompts_->OpenFileAnswers.push_back(QString::fromStdString(second));
        prompts_->DialogAnswers.push_back([&](QDialog& dialog) {
            TFVerify* verify = As<TFVerify>(dialog);
            EXPECT_EQ(verify->Items().size(), 2u);
            c.Interfere();
            verify->findChild<QLineEdit*>(QStringLiteral("Paper_12"))->setText(QStringLiteral("9"));
            Click(dialog, QStringLiteral("ResolveButton"));
            EXPECT_EQ(verify->Current(), 0) << "佐藤 stays open";
            Click(dialog, QStringLiteral("NextButton"));
            Click(dialog, QStringLiteral("ResolveButton")); // 高橋, added
            EXPECT_EQ(verify->OpenCount(), c.Open);
            return static_cast<int>(QDialog::Rejected);
        });
        Trigger("File_Verify");
        EXPECT_EQ(prompts_->Errors.size(), c.Errors) << prompts_->Errors.join(u'\n').toStdString();
        EXPECT_EQ(ReadBytes(path_), FileBytes({2003, 2, 14}, "", "", c.OnDisk));
        EXPECT_EQ(VerifiedCount(), c.Count);
        const std::string record = ReadBytes(VerificationRecord::PathBeside(Path(path_)).Bytes());
        for (const char* number : {"1001,", "1002,", "1004,"}) {
            const bool listed = record.find(std::string("\r\n") + number) != std::string::npos;
            EXPECT_EQ(listed, std::count(c.Recorded.begin(), c.Recorded.end(), number) > 0)
                << number;
        }
    }
}

// Another clerk changes an examinee of the walk while the dialog is open, and a save takes that
// in: at 確定 the clerk keeps the line on disk in the conflict question and then presses 確定
// again, or the save at another examinee's 確定 takes it in without a question. The dialog then
// shows the first clerk's values as the file holds them, and the line committed is the file's
// with only the settled field put in: the other clerk's 氏名 and the raw score both keyings
// agreed on stay. An examinee deleted meanwhile is not put back, and stays unverified.
TEST_F(VerifyWindowTest, ASettledExamineeKeepsWhatAnotherClerkWroteMeanwhile) {
    const ExamineeRecord yamadaKeyed = Clean("山田 太郎", "1001", "180");
    const ExamineeRecord yamada = Clean("山田 太郎", "1001", "5"); // as settled
    ExamineeRecord satoElsewhere = Clean("佐藤 花江", "1002", "180");
    satoElsewhere.RawEntry[1] = "6";
    ExamineeRecord satoSettled = satoElsewhere;
    satoSettled.RawEntry[0] = "9";
    const struct {
        const char* What;
        bool WhileShown;                         // else while 1001 is shown, before its 確定
        std::optional<ExamineeRecord> Elsewhere; // none: deleted
        std::vector<ExamineeRecord> OnDisk;
        int Errors;
    } cases[] = {
        {"changed, the line on disk kept", true, satoElsewhere, {yamada, satoSettled}, 1},
        {"changed, taken in at another 確定", false, satoElsewhere, {yamada, satoSettled}, 0},
        {"deleted, taken in at another 確定", false, std::nullopt, {yamada}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        window_.reset();
        QFile::remove(QString::fromStdString(WorkPath("二年一組.csv.照合記録.txt")));
        OpenOn("二年一組.csv", {yamadaKeyed, Clean("佐藤 花子", "1002", "7")});
        const std::string second = WorkPath("二年一組_二人目.csv");
        WriteDataFile(second, {yamada, Clean("佐藤 花子", "1002", "8")});
        prompts_->OpenFileAnswers.push_back(QString::fromStdString(second));
        const auto interfere = [&] {
            std::vector<ExamineeRecord> written{c.WhileShown ? yamada : yamadaKeyed};
            if (c.Elsewhere) {
                written.push_back(*c.Elsewhere);
            }
            WriteDataFile(path_, written);
        };
        QStringList shown; // 1002 before the last 確定: first value, examinee, note
        bool resolvable = false;
        prompts_->DialogAnswers.push_back([&](QDialog& dialog) {
            TFVerify* verify = As<TFVerify>(dialog);
            if (!c.WhileShown) {
                interfere();
            }
            Click(dialog, QStringLiteral("Second_12"));
            Click(dialog, QStringLiteral("ResolveButton")); // 1001
            EXPECT_EQ(verify->Current(), 1);
            verify->findChild<QLineEdit*>(QStringLiteral("Paper_12"))->setText(QStringLiteral("9"));
            auto* resolve = verify->findChild<QPushButton*>(QStringLiteral("ResolveButton"));
            if (c.WhileShown) {
                interfere();
                prompts_->ChoiceAnswers.push_back(SharingTexts::KeepOnDisk);
                resolve->click();
                EXPECT_EQ(verify->OpenCount(), 1) << "1002 stays open";
            }
            for (const char* name : {"First_12", "VerifyExaminee", "VerifyNote"}) {
                const QObject* widget = verify->findChild<QObject*>(QString::fromLatin1(name));
                shown.push_back(widget->property("text").toString());
            }
            resolvable = resolve->isEnabled();
            if (resolvable) {
                resolve->click();
            }
            return static_cast<int>(QDialog::Rejected);
        });
        Trigger("File_Verify");
        EXPECT_EQ(prompts_->ChoiceQuestions.size(), c.WhileShown ? 1 : 0);
        EXPECT_EQ(prompts_->Errors.size(), c.Errors) << prompts_->Errors.join(u'\n').toStdString();
        EXPECT_EQ(ReadBytes(path_), FileBytes({2003, 2, 14}, "", "", c.OnDisk));
        const std::string record = ReadBytes(VerificationRecord::PathBeside(Path(path_)).Bytes());
        EXPECT_NE(record.find("\r\n1001,"), std::string::npos);
        if (c.Elsewhere) {
            const QStringList expected{
                QStringLiteral("180"),
                VerifyTexts::Examinee(QStringLiteral("1002"), QStringLiteral("佐藤 花江")),
                VerifyTexts::FirstReread()};
            EXPECT_EQ(shown.join(u'|').toStdString(), expected.join(u'|').toStdString());
            EXPECT_EQ(VerifiedCount(), QStringLiteral("照合済み 2/2 人"));
            EXPECT_NE(record.find("\r\n1002,"), std::string::npos);
        } else {
            EXPECT_EQ(shown.value(2).toStdString(),
                      VerifyTexts::Deleted(QStringLiteral("1002")).toStdString());
            EXPECT_FALSE(resolvable);
            EXPECT_EQ(VerifiedCount(), QStringLiteral("照合済み 1/1 人"));
            EXPECT_EQ(record.find("\r\n1002,"), std::string::npos);
        }
    }
}

// The record survives closing and opening; an examinee changed after verification counts as
// unverified again, in the status bar and in the check.
TEST_F(VerifyWindowTest, TheRecordOfVerifiedExamineesFollowsTheFile) {
    const std::vector<ExamineeRecord> keyed{Clean("山田 太郎", "1001"), Clean("佐藤 花子", "1002")};
    OpenOn("二年一組.csv", keyed);
    EXPECT_EQ(VerifiedCount(), QString()) << "no record yet";
    const std::string second = WorkPath("二人目.csv");
    WriteDataFile(second, {keyed[1], keyed[0]});
    prompts_->OpenFileAnswers.push_back(QString::fromStdString(second));
    prompts_->DialogAnswers.push_back([](QDialog& dialog) {
        EXPECT_EQ(As<TFVerify>(dialog)->Items().size(), 0u);
        return static_cast<int>(QDialog::Rejected);
    });
    Trigger("File_Verify");
    EXPECT_EQ(VerifiedCount(), QStringLiteral("照合済み 2/2 人"));
    const Path record = VerificationRecord::PathBeside(Path(path_));
    EXPECT_NE(ReadBytes(record.Bytes()).find(Cp932::FromUtf8("1002,")), std::string::npos);

    window_.reset();
    OpenWindow();
    prompts_->DialogAnswers.clear();
    EXPECT_EQ(VerifiedCount(), QStringLiteral("照合済み 2/2 人"));
    ASSERT_EQ(Text("ed_PName"), QStringLiteral("佐藤 花子"));
    TypeAndEnter("EditEx4", QStringLiteral("6"));
    ClickButton(window_.get(), "Button1");
    EXPECT_EQ(VerifiedCount(), QStringLiteral("照合済み 1/2 人"));

    QStringList lines;
    prompts_->DialogAnswers.push_back([&](QDialog& dialog) {
        QTreeWidget* list = As<TFCheck>(dialog)->List();
        for (int k = 0; k < list->topLevelItemCount(); ++k) {
            lines.push_back(list->topLevelItem(k)->text(1) + u'|' + list->topLevelItem(k)->text(3));
        }
        return static_cast<int>(QDialog::Rejected);
    });
    Trigger("File_Check");
    EXPECT_EQ(lines, QStringList{QStringLiteral("1002|照合されていません")});
}

TEST_F(VerifyWindowTest, TheWorkingFileItselfIsRefusedAsTheSecondKeying) {
    OpenOn("二年一組.csv", {Clean("山田 太郎", "1001")});
    prompts_->OpenFileAnswers.push_back(QString::fromStdString(path_));
    Trigger("File_Verify");
    EXPECT_EQ(prompts_->Errors.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(
        QString::fromStdString(VerificationRecord::PathBeside(Path(path_)).Bytes())));
}

} // namespace
