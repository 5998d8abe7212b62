// A working file with a Japanese name in a Japanese folder (the fixture's 作業) through the
// window: open, commit, export, the settings file's Path and the whole-class print. Paths must
// cross as file-system bytes and texts as CP932, each at its own boundary.
#include "PdfFacts.h"
#include "WindowFixture.h"
#include "WorkingFileSupport.h"

#include "text/Cp932.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QProgressDialog>
#include <QTimer>

namespace {

QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

class JapanesePathTest : public WindowTest {
protected:
    void OpenAtStart(const std::string& path) {
        OpenWindow([this, path](QDialog& dialog) {
            prompts_->OpenFileAnswers.push_back(Q(path));
            return OpenExistingAnswer()(dialog);
        });
    }
    void Trigger(const char* actionName) { Find<QAction>(actionName)->trigger(); }
};

TEST_F(JapanesePathTest, OpenCommitAndExportKeepNameAndTexts) {
    const std::string path = WorkPath("受検者.csv");
    WriteDataFile(path, {Examinee("一郎", "1")}, true);
    OpenAtStart(path);
    EXPECT_EQ(window_->Working().FileName().Bytes(), path);
    EXPECT_EQ(window_->windowTitle(),
              QStringLiteral("ミルダくん！ for Windows ver.1 [") + Q(path) + QStringLiteral("]"));
    EXPECT_EQ(Find<QLineEdit>("ed_PName")->text(), QStringLiteral("一郎"));

    ClickButton(window_.get(), "SpeedButton5");
    TypeAndEnter("ed_PName", QStringLiteral("山田花子"));
    TypeAndEnter("ed_PNum", QStringLiteral("2"));
    TypeAndEnter("EditEx1", QStringLiteral("5"));
    ClickButton(window_.get(), "Button1");
    EXPECT_EQ(Find<QLineEdit>("EditEx20")->text(), QStringLiteral("2/2"));
    EXPECT_EQ(Find<QLineEdit>("ed_PName")->text(), QStringLiteral("山田花子"));
    const ExamineeFileReading saved = ReadExamineeFile(Path(path));
    ASSERT_TRUE(saved.Content);
    ASSERT_EQ(saved.Content->ExamineeLines.size(), 2U);
    const ExamineeRecord committed = ReadExamineeLine(saved.Content->ExamineeLines[1]);
    EXPECT_EQ(committed.Name, Cp932::FromUtf8("山田花子"));
    EXPECT_EQ(committed.Number, "2");
    EXPECT_EQ(committed.School, Cp932::FromUtf8("南高校"));
    EXPECT_EQ(committed.RawEntry[0], "5");

    const std::string target = WorkPath("適性能得点.csv");
    prompts_->SaveFileAnswers.push_back(Q(target));
    Trigger("File_Export");
    EXPECT_EQ(ReadBytes(target), Cp932::FromUtf8("番号,氏名,Ｇ,Ｖ,Ｎ,Ｑ,Ｓ,Ｐ,Ｋ,Ｆ,Ｍ\r\n"
                                                 "1,一郎,0,0,0,0,0,0,70,0,0\r\n"
                                                 "2,山田花子,0,0,0,0,0,0,70,0,0\r\n"));
    EXPECT_TRUE(prompts_->Errors.isEmpty()) << prompts_->Errors.join(u'\n').toStdString();
}

// The settings keep the folder as file-system bytes; the next start offers it to the open
// dialog as it stands.
TEST_F(JapanesePathTest, SettingsKeepTheJapaneseFolder) {
    const std::string path = WorkPath("受検者.csv");
    WriteDataFile(path, {Examinee("一郎", "1")});
    OpenAtStart(path);
    ASSERT_TRUE(window_->close());
    const std::string settings = ReadBytes(SettingsPath());
    EXPECT_NE(settings.find("[Data]\r\nPath=" + WorkPath("") + "\r\n"), std::string::npos)
        << settings;

    OpenAtStart(path);
    EXPECT_EQ(window_->Settings().DataFolder.Bytes(), WorkPath(""));
    ASSERT_EQ(prompts_->FileChoices.size(), 1);
    EXPECT_EQ(prompts_->FileChoices[0].Folder, Q(WorkPath("")));
}

// The progress window and the print job are titled with the working file's name.
TEST_F(JapanesePathTest, WholeClassPrintIsTitledWithTheFileName) {
    const std::string path = WorkPath("受検者.csv");
    WriteDataFile(path, {Examinee("一郎", "1"), Examinee("二郎", "2")});
    OpenAtStart(path);
    const QString pdfPath = Q(WorkPath("全員.pdf"));
    prompts_->DialogAnswers.push_back(PrintDespiteFindings());
    prompts_->DialogAnswers.push_back(PrintInto(pdfPath));
    QString progressTitle;
    QTimer::singleShot(0, window_.get(), [this, &progressTitle] {
        auto* progress = window_->findChild<QProgressDialog*>(QStringLiteral("PrintProgress"));
        ASSERT_NE(progress, nullptr);
        progressTitle = progress->windowTitle();
    });
    Trigger("File_PrintAll");

    const QString title = QStringLiteral("ミルダくん！-[受検者.csv]");
    EXPECT_EQ(progressTitle, title);
    const PdfFacts pdf = ReadPdfFacts(pdfPath);
    EXPECT_EQ(pdf.Pages, 2);
    EXPECT_EQ(pdf.Title, title);
    EXPECT_TRUE(prompts_->Errors.isEmpty()) << prompts_->Errors.join(u'\n').toStdString();
}

// A data file named in CP932 (an old share), given on the command line byte for byte: the
// box that refuses it names it as the Japanese it is; one that opens is captioned so, and its
// commit writes the file of that very name.
TEST_F(JapanesePathTest, ACp932NameShowsAsItsJapaneseAndIsWrittenUnderItsOwnBytes) {
    const std::string cp932Path = WorkPath("") + Cp932::FromUtf8("三組.csv");
    WriteBytes(cp932Path, "DataVar=0\r\n");
    startingFile_ = Path(cp932Path);
    OpenWindow();
    ASSERT_EQ(prompts_->CaptionedErrors.size(), 1);
    EXPECT_EQ(prompts_->CaptionedErrors[0],
              QStringLiteral("不正なファイル|") + Q(WorkPath("三組.csv")) +
                  QStringLiteral("はミルダ君くん！のデータではありません"));

    WriteDataFile(cp932Path, {Examinee("一郎", "1")});
    OpenWindow();
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("ミルダくん！ for Windows ver.1 [") +
                                          Q(WorkPath("三組.csv")) + QStringLiteral("]"));
    TypeAndEnter("ed_PName", QStringLiteral("一太郎"));
    ClickButton(window_.get(), "Button1");
    const ExamineeFileReading saved = ReadExamineeFile(Path(cp932Path));
    ASSERT_TRUE(saved.Content);
    EXPECT_EQ(ReadExamineeLine(saved.Content->ExamineeLines[0]).Name, Cp932::FromUtf8("一太郎"));
    EXPECT_TRUE(prompts_->Errors.isEmpty()) << prompts_->Errors.join(u'\n').toStdString();
}

} // namespace
