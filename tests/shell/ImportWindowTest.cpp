// 取り込み(&I)... through the real window: the roster a spreadsheet wrote becomes the working
// file after the summary question; No, a refused overwrite and an unreadable file change nothing.
#include "WindowFixture.h"
#include "WorkingFileSupport.h"

#include "text/Cp932.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>

namespace {

// The macro is a folder path joined without a separator, so it must end in a slash.
const std::string Roster = std::string(MIRDA_IMPORT_FIXTURES) + "名簿_表計算.csv";

QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

class ImportWindowTest : public WindowTest {
protected:
    QString Text(const char* name) const { return Find<QLineEdit>(name)->text(); }
    // Both file answers are queued before the action is triggered, because the import asks for
    // them while trigger() runs. Answers to the yes/no questions are the caller's to queue
    // beforehand.
    void Import(const std::string& input, const std::string& output) {
        prompts_->OpenFileAnswers.push_back(Q(input));
        prompts_->SaveFileAnswers.push_back(Q(output));
        Find<QAction>("File_Import")->trigger();
    }
};

TEST_F(ImportWindowTest, TheRosterOpensAsTheWorkingFileAfterTheSummary) {
    OpenWindow();
    const std::string target = WorkPath("一年二組.csv");
    prompts_->YesNoAnswers.push_back(true);
    Import(Roster, target);

    ASSERT_EQ(prompts_->Questions.size(), 1);
    const QString question = prompts_->Questions[0];
    EXPECT_TRUE(question.startsWith(QStringLiteral("取り込みの確認|種類: 名簿\n")))
        << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("取り込んだ受検者: 5 人")));
    // A value that is not understood is reported with its line and does not stop the import of the
    // rest.
    EXPECT_TRUE(question.contains(QStringLiteral("  8 行目: 男女 の「男子」がわかりません")));
    EXPECT_TRUE(question.endsWith(Q(target) + QStringLiteral(" に書き込んで開きますか？")));
    EXPECT_TRUE(prompts_->Errors.isEmpty());

    EXPECT_EQ(window_->Working().FileName().Bytes(), target);
    EXPECT_EQ(window_->Working().ExamineeLines().size(), 5U);
    // The last examinee imported is the one shown, which is why the committed record is read from
    // index 4 below.
    EXPECT_EQ(Text("EditEx20"), QStringLiteral("5/5"));
    EXPECT_EQ(Text("ed_PName"), QStringLiteral("木村 結衣"));
    EXPECT_EQ(Text("ed_PNum"), QStringLiteral("108"));

    // The scorer goes on as with a typed examinee: the score typed in is committed and saved.
    TypeAndEnter("EditEx1", QStringLiteral("5"));
    // One click both commits the typed score to the working lines and writes the file, so the file
    // read back must hold the same lines.
    ClickButton(window_.get(), "Button1");
    const ExamineeRecord committed = ReadExamineeLine(window_->Working().ExamineeLines()[4]);
    EXPECT_EQ(committed.Name, Cp932::FromUtf8("木村 結衣"));
    EXPECT_EQ(committed.RawEntry[0], "5");
    const ExamineeFileReading saved = ReadExamineeFile(Path(target));
    ASSERT_TRUE(saved.Content);
    EXPECT_EQ(saved.Content->ExamineeLines, window_->Working().ExamineeLines());
}

TEST_F(ImportWindowTest, NoToTheSummaryOrToTheOverwriteWritesNothing) {
    OpenWindow();
    const std::string target = WorkPath("一年二組.csv");
    prompts_->YesNoAnswers.push_back(false);
    Import(Roster, target);
    // Questions add up over both imports: one here, then the summary and the overwrite question,
    // which puts the latter at index 2.
    EXPECT_EQ(prompts_->Questions.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(Q(target)));

    WriteBytes(target, "keep me");
    prompts_->YesNoAnswers = {true, false};
    Import(Roster, target);
    ASSERT_EQ(prompts_->Questions.size(), 3);
    EXPECT_EQ(prompts_->Questions[2], QStringLiteral("確認|") + Q(target) +
                                          QStringLiteral("を上書きしてもよろしいですか？"));
    EXPECT_EQ(ReadBytes(target), "keep me");
    EXPECT_TRUE(window_->Working().FileName().Bytes().empty());
}

TEST_F(ImportWindowTest, AFileThatCannotBeImportedIsReportedBeforeAnythingElseIsAsked) {
    const std::string working = WorkPath("今の.csv");
    WriteDataFile(working, {Examinee("一郎", "1")});
    // A working file is opened first, so that the check at the end can tell that the failed
    // imports left it in place.
    OpenWindow([&](QDialog& dialog) {
        prompts_->OpenFileAnswers.push_back(Q(working));
        return OpenExistingAnswer()(dialog);
    });
    const std::string utf16 = WorkPath("utf16.csv");
    // The length is given because the text ends in a zero byte, at which a plain C string would
    // stop. The first two bytes are the little-endian UTF-16 byte order mark.
    WriteBytes(utf16, std::string("\xFF\xFE\x6A\x75\x2C\x00", 6));
    const std::string empty = WorkPath("空.csv");
    // The only data row has a value for 組 alone; without number and name it does not count, which
    // leaves nobody to import.
    WriteBytes(empty, "番号,氏名,組\n,,3\n");
    const std::string unclosed = WorkPath("引用符.csv");
    WriteBytes(unclosed, "番号,氏名\n1,一郎\n2,\"二郎\n3,三郎\n");

    for (const std::string& input : {utf16, empty, unclosed}) {
        prompts_->OpenFileAnswers.push_back(Q(input));
        Find<QAction>("File_Import")->trigger();
    }
    ASSERT_EQ(prompts_->Errors.size(), 3);
    EXPECT_TRUE(prompts_->Errors[0].startsWith(QStringLiteral("文字コードがわかりません")));
    EXPECT_TRUE(
        prompts_->Errors[1].startsWith(QStringLiteral("取り込める受検者がいませんでした\n")));
    EXPECT_TRUE(
        prompts_->Errors[1].contains(QStringLiteral("  2 行目: 受験番号も氏名もありません")));
    EXPECT_EQ(prompts_->Errors[2], QStringLiteral("3 行目の引用符 (\") が閉じていません."));
    EXPECT_TRUE(prompts_->Questions.isEmpty());
    EXPECT_TRUE(prompts_->SaveFileAnswers.empty());
    EXPECT_EQ(window_->Working().FileName().Bytes(), working);
}

} // namespace
