// A working file the clerk may only read, a close with nothing to write, and a close whose save
// fails: through the real window.
#include "WindowFixture.h"
#include "WorkingFileSupport.h"

#include "text/Cp932.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <sys/stat.h>

namespace {

QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// What a file is on disk: its inode and time of change, and its bytes. A save replaces the
// inode, so an unchanged snapshot means nothing was written.
std::string Snapshot(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        return "(none)";
    }
    return std::to_string(info.st_ino) + " " + std::to_string(info.st_mtim.tv_sec) + "." +
           std::to_string(info.st_mtim.tv_nsec) + " " + ReadBytes(path);
}

class ReadOnlyTest : public WindowTest {
protected:
    // Opens `path` through the start-up dialog.
    void OpenFile(const std::string& path) {
        OpenWindow([this, path](QDialog& dialog) {
            prompts_->OpenFileAnswers.push_back(Q(path));
            return OpenExistingAnswer()(dialog);
        });
    }
    QString Position() const { return Find<QLineEdit>("EditEx20")->text(); }
    std::string path_ = WorkPath("見本の組.csv");
};

// Marked read-only (no write permission at all, refused even to root): shown, moved through and
// closed, with 読み取り専用 in the caption and the status bar and every writing command off.
TEST_F(ReadOnlyTest, AFileTheClerkMayOnlyReadIsViewedAndClosedWithoutWriting) {
    WriteDataFile(path_, {Examinee("一郎", "1"), Examinee("二郎", "2")});
    ASSERT_EQ(chmod(path_.c_str(), 0444), 0);
    const std::string before = Snapshot(path_);
    OpenFile(path_);

    EXPECT_TRUE(window_->IsReadOnly());
    EXPECT_TRUE(window_->windowTitle().endsWith(QStringLiteral("(読み取り専用)")))
        << window_->windowTitle().toStdString();
    auto* mark = Find<QLabel>("ReadOnlyMark");
    EXPECT_FALSE(mark->isHidden());
    EXPECT_TRUE(mark->text().startsWith(QStringLiteral("読み取り専用: ")))
        << mark->text().toStdString();
    EXPECT_FALSE(Find<QPushButton>("Button1")->isEnabled());
    EXPECT_FALSE(Find<QToolButton>("sb_Delete")->isEnabled());
    EXPECT_FALSE(Find<QAction>("File_Verify")->isEnabled());
    EXPECT_TRUE(Find<QAction>("File_Check")->isEnabled());
    EXPECT_TRUE(Find<QLineEdit>("ed_PName")->isReadOnly());
    EXPECT_TRUE(Find<QLineEdit>("EditEx1")->isReadOnly());
    EXPECT_TRUE(Find<QPlainTextEdit>("Memo1")->isReadOnly());

    ClickButton(window_.get(), "SpeedButton1");
    EXPECT_EQ(Position(), QStringLiteral("1/2"));
    EXPECT_EQ(Find<QLineEdit>("ed_PName")->text(), QStringLiteral("一郎"));

    EXPECT_TRUE(window_->close());
    EXPECT_TRUE(prompts_->Errors.isEmpty())
        << prompts_->Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(prompts_->Questions.isEmpty());
    EXPECT_EQ(Snapshot(path_), before);
}

// A writable file: a close that would write the same bytes writes nothing; one with a change
// writes it. After a new file, the window is writable again.
TEST_F(ReadOnlyTest, AWritableFileIsWrittenOnlyWhenItsContentChanges) {
    WriteDataFile(path_, {Examinee("一郎", "1")});
    const std::string before = Snapshot(path_);
    OpenFile(path_);
    EXPECT_FALSE(window_->IsReadOnly());
    EXPECT_TRUE(Find<QLabel>("ReadOnlyMark")->isHidden());
    EXPECT_TRUE(window_->close());
    EXPECT_EQ(Snapshot(path_), before);

    ASSERT_EQ(chmod(path_.c_str(), 0444), 0);
    OpenFile(path_);
    ASSERT_TRUE(window_->IsReadOnly());
    const std::string copy = WorkPath("自分の組.csv");
    prompts_->DialogAnswers.push_back(NewFileAnswer(Q(copy)));
    Find<QAction>("File_New")->trigger();
    EXPECT_FALSE(window_->IsReadOnly());
    EXPECT_TRUE(Find<QLabel>("ReadOnlyMark")->isHidden());
    EXPECT_TRUE(Find<QPushButton>("Button1")->isEnabled());
    EXPECT_TRUE(Find<QAction>("File_Verify")->isEnabled());
    EXPECT_FALSE(Find<QLineEdit>("ed_PName")->isReadOnly());
    TypeAndEnter("ed_PName", QStringLiteral("一子"));
    ClickButton(window_.get(), "Button1");
    EXPECT_NE(ReadBytes(copy).find(Cp932::FromUtf8("一子")), std::string::npos);
    EXPECT_EQ(Snapshot(path_), before) << "the file read stays as it was";
}

// A save that fails at closing says why and what closing now would lose; いいえ (the default)
// keeps the window open to try again, はい closes it without saving.
TEST_F(ReadOnlyTest, AFailedSaveAtClosingTellsWhatWouldBeLostAndMayCloseWithoutSaving) {
    WriteDataFile(path_, {Examinee("一郎", "1")});
    OpenFile(path_);
    ASSERT_EQ(chmod(path_.c_str(), 0444), 0); // taken away after the file was opened
    ClickButton(window_.get(), "SpeedButton5");
    TypeAndEnter("ed_PName", QStringLiteral("二郎"));
    ClickButton(window_.get(), "Button1");
    ASSERT_EQ(prompts_->Errors.size(), 1);
    const std::string before = Snapshot(path_);

    prompts_->YesNoAnswers.push_back(false);
    EXPECT_FALSE(window_->close());
    EXPECT_TRUE(window_->isVisible());
    ASSERT_EQ(prompts_->DefaultNoQuestions.size(), 1);
    const QString question = prompts_->DefaultNoQuestions[0];
    EXPECT_TRUE(question.startsWith(QStringLiteral("終了の確認|ファイル ") + Q(path_) +
                                    QStringLiteral(" を作成できません: 許可がありません.")))
        << question.toStdString();
    EXPECT_NE(question.indexOf(QStringLiteral("（入力終了・削除 1 回分）が失われます")), -1)
        << question.toStdString();
    EXPECT_TRUE(question.endsWith(QStringLiteral("保存せずに終了しますか？")));

    prompts_->YesNoAnswers.push_back(true);
    EXPECT_TRUE(window_->close());
    EXPECT_EQ(Snapshot(path_), before);
    EXPECT_EQ(prompts_->Errors.size(), 1);
}

// Nothing lost: the examinees committed before are on disk, and the question says so.
TEST_F(ReadOnlyTest, AFailedSaveWithNothingUnsavedSaysNothingIsLost) {
    WriteDataFile(path_, {Examinee("一郎", "1")}, true); // LF: closing would rewrite it
    OpenFile(path_);
    ASSERT_EQ(chmod(path_.c_str(), 0444), 0);
    prompts_->YesNoAnswers.push_back(true);
    EXPECT_TRUE(window_->close());
    ASSERT_EQ(prompts_->DefaultNoQuestions.size(), 1);
    EXPECT_NE(prompts_->DefaultNoQuestions[0].indexOf(QStringLiteral("失われるものはありません")),
              -1)
        << prompts_->DefaultNoQuestions[0].toStdString();
}

} // namespace
