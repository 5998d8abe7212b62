// The working file through the real window: the start-up choice, the file commands, closing,
// failed saves and the export.
#include "WindowFixture.h"
#include "WorkingFileSupport.h"

#include "datafile/class/AptitudeExport.h"
#include "shell/services/FileTexts.h"
#include "text/Cp932.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStatusBar>
#include <QToolButton>

#include <unistd.h>

namespace {

const CalendarDate ZeroDate{1899, 12, 30};

QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The value of cell `reference` ("I2") of a workbook's first sheet, as its XML holds it; "" when
// there is no such cell. Python's zipfile opens the book: the build has Python for its checks.
std::string FirstSheetCell(const std::string& book, const char* reference) {
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import re, sys, zipfile\n"
                                 "xml = zipfile.ZipFile(sys.argv[1]).read("
                                 "'xl/worksheets/sheet1.xml').decode()\n"
                                 "cell = re.search(r'<c r=\"%s\"[^>]*><v>([^<]*)</v>' % "
                                 "sys.argv[2], xml)\n"
                                 "sys.stdout.write(cell.group(1) if cell else '')"),
                  Q(book), QString::fromLatin1(reference)});
    if (!python.waitForFinished(60000)) {
        return {};
    }
    return python.readAllStandardOutput().toStdString();
}

class WorkingFileTest : public WindowTest {
protected:
    QString Position() const { return Find<QLineEdit>("EditEx20")->text(); }
    QString Name() const { return Find<QLineEdit>("ed_PName")->text(); }
    bool DeleteEnabled() const { return Find<QToolButton>("sb_Delete")->isEnabled(); }
    QString CaptionFor(const std::string& path) const {
        return QStringLiteral("ミルダくん！ for Windows ver.1 [") + Q(path) + QStringLiteral("]");
    }
    void QueueOpen(const std::string& path) { prompts_->OpenFileAnswers.push_back(Q(path)); }
    void Trigger(const char* actionName) { Find<QAction>(actionName)->trigger(); }
};

TEST_F(WorkingFileTest, CancelledStartThenCloseWritesMirdatmpInTheCurrentFolder) {
    OpenWindow();
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("ミルダくん！ for Windows ver.1"));
    EXPECT_TRUE(window_->close());

    EXPECT_EQ(ReadBytes(WorkPath("Mirdatmp.csv")), FileBytes(ZeroDate, "", "", {}));
    EXPECT_EQ(window_->windowTitle(), CaptionFor("Mirdatmp.csv"));
    EXPECT_TRUE(prompts_->Errors.isEmpty());
}

TEST_F(WorkingFileTest, StartCreatesTheNewFileWithItsHeaderAndCsvAdded) {
    const std::string path = WorkPath("spring");
    OpenWindow(NewFileAnswer(Q(path), QStringLiteral("佐藤"), QStringLiteral("3年 1組"),
                             QDate(2004, 6, 9)));

    EXPECT_EQ(ReadBytes(path + ".csv"), FileBytes({2004, 6, 9}, "3年 1組", "佐藤", {}));
    EXPECT_EQ(window_->windowTitle(), CaptionFor(path + ".csv"));
    EXPECT_EQ(Position(), QStringLiteral("0/0"));
    EXPECT_TRUE(DeleteEnabled());
    EXPECT_TRUE(prompts_->Questions.isEmpty());
}

TEST_F(WorkingFileTest, BrowseButtonOfTheStartDialogAsksThroughThePrompts) {
    const std::string chosen = WorkPath("chosen");
    OpenWindow([&](QDialog& dialog) {
        prompts_->SaveFileAnswers.push_back(Q(chosen));
        dialog.findChild<QAbstractButton*>(QStringLiteral("RB_FileNew"))->click();
        dialog.findChild<QAbstractButton*>(QStringLiteral("Button1"))->click();
        dialog.accept();
        return dialog.result();
    });
    EXPECT_EQ(window_->Working().FileName().Bytes(), chosen + ".csv");
    const QDate today = QDate::currentDate();
    EXPECT_EQ(ReadBytes(chosen + ".csv"),
              FileBytes({today.year(), today.month(), today.day()}, "", "", {}));
}

TEST_F(WorkingFileTest, NewFileOverAnExistingOneAnsweredNoOpensIt) {
    const std::string path = WorkPath("old.csv");
    WriteDataFile(path, {Examinee("一郎", "1"), Examinee("二郎", "2"), Examinee("三郎", "3")});
    const std::string before = ReadBytes(path);
    OpenWindow([&](QDialog& dialog) {
        prompts_->YesNoAnswers.push_back(false);
        return NewFileAnswer(Q(path), QStringLiteral("佐藤"))(dialog);
    });

    ASSERT_EQ(prompts_->Questions.size(), 1);
    EXPECT_EQ(prompts_->Questions[0],
              QStringLiteral("確認|") + Q(path) + QStringLiteral("を上書きしてもよろしいですか？"));
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(Position(), QStringLiteral("3/3"));
    EXPECT_EQ(Name(), QStringLiteral("三郎"));
    EXPECT_EQ(window_->Working().Header().Scorer, "");
}

TEST_F(WorkingFileTest, StartOpensAnExistingFileAtItsLastExaminee) {
    const std::string path = WorkPath("old.csv");
    WriteDataFile(path, {Examinee("一郎", "1"), Examinee("二郎", "2")});
    OpenWindow([&](QDialog& dialog) {
        QueueOpen(path);
        return OpenExistingAnswer()(dialog);
    });
    EXPECT_EQ(Position(), QStringLiteral("2/2"));
    EXPECT_EQ(Name(), QStringLiteral("二郎"));
    EXPECT_EQ(Caption("LabelExKS"), QStringLiteral("70"));
    EXPECT_EQ(window_->windowTitle(), CaptionFor(path));
}

// Records, at the first painting of the main window, how many examinees it held.
class FirstPaintWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<TForm1*>(watched);
        if (window != nullptr && event->type() == QEvent::Paint && !HeldAtFirstPaint) {
            HeldAtFirstPaint = window->Working().Count();
        }
        return false;
    }
    std::optional<int32_t> HeldAtFirstPaint;
};

// `mirda FILE`: the file opens at start-up (a relative name from the current folder) and the
// dialog is never shown. A small file is read before the window is painted, so that its first
// painting shows the examinee (a large one: StartingFileTest.cpp).
TEST_F(WorkingFileTest, StartingFileOpensInsteadOfTheDialog) {
    const std::string path = WorkPath("起動.csv");
    WriteDataFile(path, {Examinee("一郎", "1"), Examinee("二郎", "2")});
    startingFile_ = Path("起動.csv");
    FirstPaintWatch watch;
    QApplication::instance()->installEventFilter(&watch);
    OpenWindow();
    QApplication::instance()->removeEventFilter(&watch);
    EXPECT_EQ(watch.HeldAtFirstPaint, std::optional<int32_t>(2)) << "read before painting";
    EXPECT_EQ(prompts_->DialogAnswers.size(), 1u) << "the start-up dialog ran";
    EXPECT_EQ(Position(), QStringLiteral("2/2"));
    EXPECT_EQ(window_->Working().FileName().Bytes(), path);
    EXPECT_EQ(window_->windowTitle(), CaptionFor(path));
}

// A starting file that File_Open would refuse is refused alike, then the dialog follows.
TEST_F(WorkingFileTest, RejectedStartingFileShowsWhyThenTheDialog) {
    const std::string bad = WorkPath("不正.csv");
    WriteBytes(bad, "実施日=2003/02/14\r\nx\r\ny\r\nz\r\nw\r\n");
    startingFile_ = Path(bad);
    OpenWindow();
    EXPECT_TRUE(prompts_->DialogAnswers.empty()) << "the start-up dialog did not run";
    ASSERT_EQ(prompts_->CaptionedErrors.size(), 1);
    EXPECT_EQ(prompts_->CaptionedErrors[0],
              QStringLiteral("不正なファイル|") + Q(bad) +
                  QStringLiteral("はミルダ君くん！のデータではありません"));
    EXPECT_TRUE(window_->Working().FileName().Bytes().empty());
    window_->close();

    const std::string missing = WorkPath("無い.csv");
    startingFile_ = Path(missing);
    OpenWindow();
    EXPECT_TRUE(prompts_->DialogAnswers.empty());
    ASSERT_EQ(prompts_->Errors.size(), 1);
    EXPECT_NE(prompts_->Errors[0].indexOf(Q(missing)), -1) << prompts_->Errors[0].toStdString();
}

// A file without its version line is refused, and so is a damaged one (a NUL byte in examinee
// 2's line), with the line in the box's details; the file in use stays, and it is the one that
// the next commit writes. The refused files are left as they were.
TEST_F(WorkingFileTest, RejectedFileLeavesThePreviousOneInUse) {
    const std::string good = WorkPath("good.csv");
    const std::string bad = WorkPath("bad.csv");
    const std::string damaged = WorkPath("壊れた組.csv");
    WriteDataFile(good, {Examinee("一郎", "1"), Examinee("二郎", "2"), Examinee("三郎", "3")},
                  true);
    WriteBytes(bad, "実施日=2003/02/14\r\nx\r\ny\r\nz\r\nw\r\n");
    std::string damage =
        FileBytes({2003, 2, 14}, "", "",
                  {Examinee("四郎", "4"), Examinee("五郎", "5"), Examinee("六郎", "6")});
    damage[damage.find(Cp932::FromUtf8("五郎"))] = '\0';
    WriteBytes(damaged, damage);
    const std::string badBytes = ReadBytes(bad);
    OpenWindow([&](QDialog& dialog) {
        QueueOpen(good);
        return OpenExistingAnswer()(dialog);
    });
    ClickButton(window_.get(), "SpeedButton1");

    for (const std::string& refused : {bad, damaged}) {
        QueueOpen(refused);
        Trigger("File_Open");
    }
    ASSERT_EQ(prompts_->CaptionedErrors.size(), 2);
    EXPECT_EQ(prompts_->CaptionedErrors[0],
              QStringLiteral("不正なファイル|") + Q(bad) +
                  QStringLiteral("はミルダ君くん！のデータではありません"));
    EXPECT_EQ(prompts_->CaptionedErrorDetails[0], QString());
    EXPECT_EQ(prompts_->CaptionedErrors[1],
              QStringLiteral("不正なファイル|") + Q(damaged) +
                  QStringLiteral("はミルダ君くん！のデータではありません"));
    EXPECT_EQ(prompts_->CaptionedErrorDetails[1],
              QStringLiteral("7 行目に NUL 文字 (0x00) があります"));
    EXPECT_EQ(Position(), QStringLiteral("1/3"));
    EXPECT_EQ(Name(), QStringLiteral("一郎"));
    EXPECT_EQ(window_->Working().FileName().Bytes(), good);

    TypeAndEnter("ed_PName", QStringLiteral("一朗"));
    ClickButton(window_.get(), "Button1");
    EXPECT_TRUE(window_->close());
    EXPECT_EQ(ReadBytes(good),
              FileBytes({2003, 2, 14}, "", "",
                        {Examinee("一朗", "1"), Examinee("二郎", "2"), Examinee("三郎", "3")}));
    EXPECT_EQ(ReadBytes(bad), badBytes);
    EXPECT_EQ(ReadBytes(damaged), damage);
}

// The new file gets every examinee under its new header; the screen stays where it was. The
// file name is used even with "既存のﾌｧｲﾙを開く" chosen.
TEST_F(WorkingFileTest, FileNewKeepsEveryExamineeUnderTheNewHeader) {
    const std::string old = WorkPath("old.csv");
    const std::vector<ExamineeRecord> three = {Examinee("一郎", "1"), Examinee("二郎", "2"),
                                               Examinee("三郎", "3")};
    WriteDataFile(old, three);
    OpenWindow([&](QDialog& dialog) {
        QueueOpen(old);
        return OpenExistingAnswer()(dialog);
    });
    ClickButton(window_.get(), "SpeedButton2");

    const std::string fresh = WorkPath("fresh.csv");
    prompts_->DialogAnswers.push_back([&](QDialog& dialog) {
        NewFileAnswer(Q(fresh), QStringLiteral("田中"), QStringLiteral("二組"),
                      QDate(2005, 1, 2))(dialog);
        OpenExistingAnswer()(dialog);
        return static_cast<int>(QDialog::Accepted);
    });
    Trigger("File_New");

    EXPECT_EQ(ReadBytes(fresh), FileBytes({2005, 1, 2}, "二組", "田中", three));
    EXPECT_EQ(window_->windowTitle(), CaptionFor(fresh));
    EXPECT_EQ(Position(), QStringLiteral("2/3"));
    EXPECT_EQ(Name(), QStringLiteral("二郎"));

    // An empty name writes the examinees to Mirdatmp.csv.
    prompts_->DialogAnswers.push_back(NewFileAnswer(QString()));
    Trigger("File_New");
    EXPECT_EQ(window_->Working().FileName().Bytes(), "Mirdatmp.csv");
    EXPECT_EQ(ReadBytes(WorkPath("Mirdatmp.csv")), FileBytes({2003, 2, 14}, "", "", three));
    EXPECT_TRUE(prompts_->Errors.isEmpty());
}

TEST_F(WorkingFileTest, FileNewAnsweredNoOrCancelledChangesNothing) {
    const std::string old = WorkPath("old.csv");
    WriteDataFile(old, {Examinee("一郎", "1")});
    OpenWindow([&](QDialog& dialog) {
        QueueOpen(old);
        return OpenExistingAnswer()(dialog);
    });
    prompts_->DialogAnswers.push_back([](QDialog& dialog) {
        dialog.reject();
        return dialog.result();
    });
    Trigger("File_New");
    prompts_->DialogAnswers.push_back(NewFileAnswer(Q(old), QStringLiteral("田中")));
    prompts_->YesNoAnswers.push_back(false);
    Trigger("File_New");

    EXPECT_EQ(window_->Working().FileName().Bytes(), old);
    EXPECT_EQ(window_->Working().Header().Scorer, "");
    EXPECT_EQ(window_->windowTitle(), CaptionFor(old));
}

// Later in a run the dialog never comes back with the name of a file of before: the clerk who
// opened another class and presses Return three times (OK, then the default of each question)
// replaces no class. The note tells that the open examinees go into the new file.
TEST_F(WorkingFileTest, ThreeReturnsAfterOpeningAnotherClassReplaceNoClass) {
    const std::string second = WorkPath("二年三組.csv");
    OpenWindow(NewFileAnswer(Q(second)));
    const std::string first = WorkPath("一年一組.csv");
    WriteDataFile(first, {Examinee("一郎", "1"), Examinee("二郎", "2")});
    ClickButton(window_.get(), "SpeedButton5");
    TypeAndEnter("ed_PName", QStringLiteral("三郎"));
    ClickButton(window_.get(), "Button1");
    const std::string secondBytes = ReadBytes(second);
    QueueOpen(first);
    Trigger("File_Open");
    ASSERT_EQ(window_->Working().FileName().Bytes(), first);

    QString shownName = QStringLiteral("(not shown)");
    QString note;
    prompts_->DialogAnswers.push_back([&](QDialog& dialog) {
        shownName = dialog.findChild<QLineEdit*>(QStringLiteral("Ed_FileName"))->text();
        auto* copyNote = dialog.findChild<QLabel*>(QStringLiteral("CopyNote"));
        note = copyNote->isHidden() ? QString() : copyNote->text();
        dialog.accept(); // Return on OK
        return dialog.result();
    });
    prompts_->AnswerWithReturn = true;
    Trigger("File_New");
    EXPECT_EQ(shownName, QString());
    EXPECT_EQ(note, QStringLiteral("開いている受検者 2 人も新しいファイルに入ります"));
    EXPECT_EQ(ReadBytes(second), secondBytes);

    // Typed again, the name of an existing file is asked about with いいえ as the default.
    prompts_->DialogAnswers.push_back(NewFileAnswer(Q(second)));
    Trigger("File_New");
    EXPECT_EQ(prompts_->DefaultNoQuestions,
              QStringList{QStringLiteral("確認|") + Q(second) +
                          QStringLiteral("を上書きしてもよろしいですか？")});
    EXPECT_EQ(ReadBytes(second), secondBytes);
}

// The start-up dialog shows no note (no examinee is open yet), and asks about an existing file
// with いいえ as the default too.
TEST_F(WorkingFileTest, TheStartDialogAsksAboutAnExistingFileWithNoAsTheDefault) {
    const std::string path = WorkPath("old.csv");
    WriteDataFile(path, {Examinee("一郎", "1")});
    const std::string before = ReadBytes(path);
    bool noteShown = true;
    OpenWindow([&](QDialog& dialog) {
        noteShown = !dialog.findChild<QLabel*>(QStringLiteral("CopyNote"))->isHidden();
        prompts_->AnswerWithReturn = true;
        return NewFileAnswer(Q(path))(dialog);
    });
    EXPECT_FALSE(noteShown);
    EXPECT_EQ(prompts_->DefaultNoQuestions.size(), 1);
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(window_->Working().FileName().Bytes(), path) << "opened instead";
}

// A Mirdatmp.csv from an earlier run is never replaced: a close with nothing committed leaves it
// alone, and the first commit goes to the first free name, which the caption and the status bar
// show.
TEST_F(WorkingFileTest, AnEarlierMirdatmpIsNeverReplaced) {
    const std::string earlier = WorkPath("Mirdatmp.csv");
    WriteDataFile(earlier, {Examinee("一郎", "1"), Examinee("二郎", "2"), Examinee("三郎", "3"),
                            Examinee("四郎", "4")});
    const std::string before = ReadBytes(earlier);
    OpenWindow();
    EXPECT_TRUE(window_->close());
    EXPECT_EQ(ReadBytes(earlier), before);
    EXPECT_TRUE(prompts_->Errors.isEmpty());
    EXPECT_EQ(QDir(Q(WorkPath(""))).entryList(QDir::Files),
              QStringList{QStringLiteral("Mirdatmp.csv")})
        << "nothing written beside it";

    WriteBytes(WorkPath("Mirdatmp-2.csv"), "taken");
    OpenWindow();
    TypeAndEnter("ed_PName", QStringLiteral("五郎"));
    ClickButton(window_.get(), "Button1");
    EXPECT_EQ(window_->Working().FileName().Bytes(), "Mirdatmp-3.csv");
    EXPECT_EQ(window_->windowTitle(), CaptionFor("Mirdatmp-3.csv"));
    auto* note = Find<QLabel>("FileNote");
    EXPECT_FALSE(note->isHidden());
    EXPECT_NE(note->text().indexOf(QStringLiteral("Mirdatmp-3.csv")), -1)
        << note->text().toStdString();
    EXPECT_EQ(ReadBytes(earlier), before);
    EXPECT_EQ(ReadBytes(WorkPath("Mirdatmp-2.csv")), "taken");
    EXPECT_TRUE(window_->close());
    EXPECT_NE(ReadBytes(WorkPath("Mirdatmp-3.csv")).find(Cp932::FromUtf8("五郎")),
              std::string::npos);
}

// The save dialogs start in the data file's folder: the import's target, the summary's CSV and
// the new file's 参照; where the clerk may not write there, in the home folder.
TEST_F(WorkingFileTest, SaveDialogsStartInTheDataFilesFolderOrElseAtHome) {
    const QString folder = folder_.filePath(QStringLiteral("春の検査"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::string path = (folder + QStringLiteral("/三年一組.csv")).toStdString();
    WriteDataFile(path, {Examinee("一郎", "1")});
    OpenWindow([&](QDialog& dialog) {
        QueueOpen(path);
        return OpenExistingAnswer()(dialog);
    });
    const auto lastFolder = [this] {
        return prompts_->FileChoices.isEmpty() ? QStringLiteral("(none)")
                                               : prompts_->FileChoices.back().Folder;
    };
    const QString roster = folder_.filePath(QStringLiteral("名簿/名簿.csv"));
    ASSERT_TRUE(QDir().mkpath(folder_.filePath(QStringLiteral("名簿"))));
    WriteBytes(roster.toStdString(), "氏名\r\n一郎\r\n");
    prompts_->OpenFileAnswers.push_back(roster);
    prompts_->SaveFileAnswers.push_back(QString());
    Trigger("File_Import");
    EXPECT_EQ(lastFolder(), folder) << "import target";

    prompts_->DialogAnswers.push_back([this](QDialog& dialog) {
        prompts_->SaveFileAnswers.push_back(QString());
        dialog.findChild<QAbstractButton*>(QStringLiteral("RB_FileNew"))->click();
        dialog.findChild<QAbstractButton*>(QStringLiteral("Button1"))->click();
        dialog.reject();
        return dialog.result();
    });
    Trigger("File_New");
    EXPECT_EQ(lastFolder(), folder) << "new file, 参照";

    prompts_->DialogAnswers.push_back([this](QDialog& summary) {
        prompts_->SaveFileAnswers.push_back(QString());
        summary.findChild<QAbstractButton*>(QStringLiteral("SaveCsvButton"))->click();
        return static_cast<int>(QDialog::Rejected);
    });
    Trigger("File_Summary");
    EXPECT_EQ(lastFolder(), folder) << "summary's CSV";

    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadOther | QFileDevice::ExeOther));
    prompts_->SaveFileAnswers.push_back(QString());
    Trigger("File_Export");
    const bool folderWritable = QFileInfo(folder).isWritable(); // root writes anywhere
    EXPECT_EQ(lastFolder(), folderWritable ? folder : QDir::homePath()) << "export";
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A save that fails keeps the examinees in memory, "Delete" disabled and the window open; the
// next save that succeeds writes them all.
TEST_F(WorkingFileTest, FailedSavesKeepTheExamineesForTheNextSave) {
    const std::string old = WorkPath("old.csv");
    WriteDataFile(old, {Examinee("一郎", "1")});
    OpenWindow([&](QDialog& dialog) {
        QueueOpen(old);
        return OpenExistingAnswer()(dialog);
    });
    const std::string unreachable = WorkPath("missing/new.csv");
    prompts_->DialogAnswers.push_back(NewFileAnswer(Q(unreachable)));
    Trigger("File_New");
    ASSERT_EQ(prompts_->Errors.size(), 1);
    EXPECT_EQ(prompts_->Errors[0],
              QStringLiteral("ファイル ") + Q(unreachable) + QStringLiteral(" を作成できません."));
    // The file and the system's reason: in the box's details, and in the status bar after it.
    const QString why =
        QStringLiteral("ファイル ") + Q(unreachable) +
        QStringLiteral(" を作成できません: そのようなファイルやディレクトリはありません");
    EXPECT_EQ(prompts_->ErrorDetails[0], why);
    EXPECT_EQ(Find<QStatusBar>("StatusBar1")->currentMessage(), why);
    EXPECT_FALSE(DeleteEnabled());
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("ミルダ君くん！ for Windows ver.1 [") +
                                          Q(unreachable) + QStringLiteral("]"));

    ClickButton(window_.get(), "SpeedButton5");
    TypeAndEnter("ed_PName", QStringLiteral("二郎"));
    TypeAndEnter("ed_PNum", QStringLiteral("2"));
    ClickButton(window_.get(), "Button1");
    EXPECT_EQ(prompts_->Errors.size(), 2);
    EXPECT_EQ(window_->Working().ExamineeLines().size(), 2U);
    EXPECT_EQ(Position(), QStringLiteral("2/2"));

    prompts_->YesNoAnswers.push_back(false); // not closed without saving
    EXPECT_FALSE(window_->close());
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(prompts_->Errors.size(), 2);
    EXPECT_EQ(prompts_->DefaultNoQuestions.size(), 1);

    const std::string fresh = WorkPath("fresh.csv");
    prompts_->DialogAnswers.push_back(NewFileAnswer(Q(fresh)));
    Trigger("File_New");
    EXPECT_TRUE(DeleteEnabled());
    EXPECT_EQ(Find<QStatusBar>("StatusBar1")->currentMessage(), QString());
    EXPECT_EQ(window_->windowTitle(), CaptionFor(fresh));
    EXPECT_EQ(ReadBytes(fresh), FileBytes({2003, 2, 14}, "", "",
                                          {Examinee("一郎", "1"), Examinee("二郎", "2", 1, "")}));
    EXPECT_EQ(window_->Working().ExamineeLines().size(), 2U);
    EXPECT_TRUE(window_->close());
    EXPECT_EQ(prompts_->Errors.size(), 2);
}

TEST_F(WorkingFileTest, ExportWritesEveryExamineeAndAsksBeforeReplacing) {
    const std::string old = WorkPath("old.csv");
    WriteDataFile(old, {Examinee("一郎", "1"), Examinee("二郎", "2", 0, "200")});
    OpenWindow([&](QDialog& dialog) {
        QueueOpen(old);
        return OpenExistingAnswer()(dialog);
    });
    const std::string target = WorkPath("scores.csv");
    // Each examinee through the table of its own 換算表, as the screen shows it: 一郎
    // (高校以上用) test 1 at 5 gives 70, where the table of 二郎 on screen (中学生用) would give
    // 60; 200 lies beyond test 1's range and adds nothing.
    const std::string expected = Cp932::FromUtf8("番号,氏名,Ｇ,Ｖ,Ｎ,Ｑ,Ｓ,Ｐ,Ｋ,Ｆ,Ｍ\r\n"
                                                 "1,一郎,0,0,0,0,0,0,70,0,0\r\n"
                                                 "2,二郎,0,0,0,0,0,0,0,0,0\r\n");

    prompts_->SaveFileAnswers.push_back(QString()); // cancelled
    Trigger("File_Export");
    EXPECT_FALSE(QFileInfo::exists(Q(target)));

    prompts_->SaveFileAnswers.push_back(Q(target));
    Trigger("File_Export");
    EXPECT_EQ(ReadBytes(target), expected);
    EXPECT_TRUE(prompts_->Questions.isEmpty());

    WriteBytes(target, "old");
    prompts_->SaveFileAnswers.push_back(Q(target));
    prompts_->YesNoAnswers.push_back(false);
    Trigger("File_Export");
    EXPECT_EQ(ReadBytes(target), "old");
    prompts_->SaveFileAnswers.push_back(Q(target));
    prompts_->YesNoAnswers.push_back(true);
    Trigger("File_Export");
    EXPECT_EQ(ReadBytes(target), expected);
    EXPECT_EQ(prompts_->Questions,
              QStringList(2, QStringLiteral("上書きの確認|上書きしてよろしいですか？")));

    prompts_->SaveFileAnswers.push_back(Q(WorkPath("missing/scores.csv")));
    Trigger("File_Export");
    ASSERT_EQ(prompts_->Errors.size(), 1);
    EXPECT_TRUE(prompts_->Errors[0].endsWith(QStringLiteral(" を作成できません.")));

    // A workbook, also for a name whose ".XLSX" is in capitals, scores as the lines do: 一郎's
    // K (column I) is 70.
    const std::string book = WorkPath("得点.XLSX");
    prompts_->SaveFileAnswers.push_back(Q(book));
    Trigger("File_Export");
    EXPECT_EQ(ReadBytes(book).rfind("PK", 0), 0u);
    EXPECT_EQ(FirstSheetCell(book, "I2"), "70");
}

// Names a spreadsheet would run as formulas are guarded unless the dialog's option is set; the
// option stays as the user left it; a workbook is written for a name ending ".xlsx"; the
// working file itself is never a target.
TEST_F(WorkingFileTest, ExportGuardsFormulasUnlessAskedAndWritesWorkbooksButNeverTheDataFile) {
    const std::string data = WorkPath("二年一組.csv");
    WriteDataFile(data, {Examinee("=1+1", "-1"), Examinee("＠山田", "0012")});
    OpenWindow([&](QDialog& dialog) {
        QueueOpen(data);
        return OpenExistingAnswer()(dialog);
    });
    const std::string before = ReadBytes(data);
    const std::string guarded = WorkPath("守る.csv");
    const std::string raw = WorkPath("そのまま.csv");
    const std::string book = WorkPath("ブック.xlsx");
    for (const std::string& target : {guarded, raw, book, data}) {
        prompts_->SaveFileAnswers.push_back(Q(target));
    }
    prompts_->OptionAnswers = {false, true, true};
    for (int k = 0; k < 4; ++k) {
        Trigger("File_Export");
    }
    EXPECT_EQ(prompts_->Options[0], FileTexts::RawTextsOption() + QStringLiteral("|clear"));
    EXPECT_TRUE(
        prompts_->FileChoices.back().Filter.contains(QStringLiteral("Excel ブック(*.xlsx)")));
    EXPECT_EQ(prompts_->Options[2], FileTexts::RawTextsOption() + QStringLiteral("|checked"));
    EXPECT_EQ(ReadBytes(guarded), Cp932::FromUtf8("番号,氏名,Ｇ,Ｖ,Ｎ,Ｑ,Ｓ,Ｐ,Ｋ,Ｆ,Ｍ\r\n"
                                                  "'-1,'=1+1,0,0,0,0,0,0,70,0,0\r\n"
                                                  "0012,'＠山田,0,0,0,0,0,0,70,0,0\r\n"));
    EXPECT_EQ(ReadBytes(raw), Cp932::FromUtf8("番号,氏名,Ｇ,Ｖ,Ｎ,Ｑ,Ｓ,Ｐ,Ｋ,Ｆ,Ｍ\r\n"
                                              "-1,=1+1,0,0,0,0,0,0,70,0,0\r\n"
                                              "0012,＠山田,0,0,0,0,0,0,70,0,0\r\n"));
    EXPECT_EQ(ReadBytes(book).rfind("PK", 0), 0u);
    ASSERT_EQ(prompts_->Errors.size(), 1);
    EXPECT_EQ(prompts_->Errors[0], FileTexts::InputFileRefused(Q(data)) + QLatin1Char('.'));
    EXPECT_EQ(ReadBytes(data), before);
    EXPECT_TRUE(prompts_->Questions.isEmpty());
}

// Neither the export nor the summary's 保存 writes over a conversion table the window reads,
// named as it is or through a link: each is refused before the overwrite question, and the
// tables keep their bytes.
TEST_F(WorkingFileTest, SpreadsheetSavesRefuseTheConversionTables) {
    OpenWindow();
    const std::string highSchool = TablePath("MirdaA.dat");
    const std::string juniorHigh = TablePath("MirdaC.dat");
    const std::string link = WorkPath("中学生用の表.dat");
    ASSERT_EQ(symlink(juniorHigh.c_str(), link.c_str()), 0);
    const std::string tables = ReadBytes(highSchool) + ReadBytes(juniorHigh);
    QStringList refusals;
    for (const std::string& target : {highSchool, link}) {
        prompts_->SaveFileAnswers.push_back(Q(target));
        Trigger("File_Export");
        prompts_->DialogAnswers.push_back([this, &target](QDialog& summary) {
            prompts_->SaveFileAnswers.push_back(Q(target));
            summary.findChild<QAbstractButton*>(QStringLiteral("SaveCsvButton"))->click();
            return static_cast<int>(QDialog::Rejected);
        });
        Trigger("File_Summary");
        refusals += QStringList(2, FileTexts::TableFileRefused(Q(target)) + QLatin1Char('.'));
    }
    EXPECT_EQ(prompts_->Errors, refusals);
    EXPECT_TRUE(prompts_->Questions.isEmpty());
    EXPECT_EQ(ReadBytes(highSchool) + ReadBytes(juniorHigh), tables);
}

// The export's chooser starts beside the working file, wherever the current folder is.
TEST_F(WorkingFileTest, ExportStartsInTheFolderOfTheWorkingFile) {
    const QString folder = folder_.filePath(QStringLiteral("春の検査"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::string path = (folder + QStringLiteral("/三年一組.csv")).toStdString();
    WriteDataFile(path, {Examinee("一郎", "1")});
    OpenWindow([&](QDialog& dialog) {
        QueueOpen(path);
        return OpenExistingAnswer()(dialog);
    });
    prompts_->SaveFileAnswers.push_back(QString());
    Trigger("File_Export");
    ASSERT_FALSE(prompts_->FileChoices.isEmpty());
    EXPECT_EQ(prompts_->FileChoices.back().Folder, folder);
}

} // namespace
