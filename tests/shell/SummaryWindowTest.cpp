/*
 * Drives the class summary through the main window's menu action and checks what the clerk sees,
 * saves and prints. Every dialog is answered from queues in `prompts_`: a test pushes the answer
 * first, then triggers the action or clicks the button that asks for it, so the order of pushes
 * must follow the order of questions. The answers for the summary window hold most of the checks
 * and run inside the menu action. A test therefore also looks at what is left in the queues or
 * written to disk afterwards, to prove that its answer really ran.
 */
#include "PdfFacts.h"
#include "RecordingCanvas.h"
#include "WindowFixture.h"
#include "WorkingFileSupport.h"

#include "datafile/format/ExamineeLine.h"
#include "shell/printing/USummary.h"
#include "shell/services/FileTexts.h"
#include "text/Cp932.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPushButton>

#include <algorithm>
#include <functional>

namespace {

// Builds one examinee line with only the number, the table item and the raw score of test 1 set.
// The other fields keep the defaults of `ExamineeRecord`, so an empty `test1` gives an examinee
// without any score set here.
std::string LineOf(const char* number, int tableItem, const char* test1) {
    ExamineeRecord record;
    record.Number = number;
    record.TableItem = tableItem;
    record.RawEntry[0] = test1;
    return BuildExamineeLine(record);
}

class SummaryWindowTest : public WindowTest {
protected:
    // Puts the lines straight into the working file in memory, past the window's own ways of
    // opening a file. `Working()` is read-only for callers, hence the cast. The path handed over
    // is a default `Path()`, so these lines belong to no file on disk.
    void SetExamineeLines(std::vector<std::string> lines) {
        ExamineeFileContent content;
        content.ExamineeLines = std::move(lines);
        const_cast<WorkingFile&>(window_->Working()).Adopt(Path(), std::move(content), {});
    }
    QString PathOf(const char* utf8) const { return folder_.filePath(QString::fromUtf8(utf8)); }
    // 集計 opened, `clerk` doing what the clerk does in its window while it is shown; the
    // window is then closed as accepted.
    void RunSummary(const std::function<void(TFSummary&)>& clerk) {
        // The answer must be queued before the action is triggered below, because the dialog is
        // opened and answered within `trigger()`. That is also why `clerk` may capture the locals
        // of a test by reference.
        prompts_->DialogAnswers.push_back([clerk](QDialog& dialog) {
            auto* summary = qobject_cast<TFSummary*>(&dialog);
            // EXPECT and an early return stand in for ASSERT, which needs a function returning
            // void, while this lambda returns the dialog's result.
            EXPECT_NE(summary, nullptr);
            if (summary == nullptr) {
                return static_cast<int>(QDialog::Rejected);
            }
            summary->show();
            clerk(*summary);
            summary->hide();
            return static_cast<int>(QDialog::Accepted);
        });
        Find<QAction>("File_Summary")->trigger();
    }
    // The summary window's 印刷, its print dialog answered with a PDF file at `pdfPath`.
    void PrintIntoPdf(QWidget& summary, const QString& pdfPath) {
        // This runs while the summary's own answer is still being carried out: the print dialog
        // opens nested in it. Its answer is pushed only now, after the summary's was taken.
        prompts_->DialogAnswers.push_back([pdfPath](QDialog& print) {
            auto* printDialog = qobject_cast<QPrintDialog*>(&print);
            EXPECT_NE(printDialog, nullptr);
            printDialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            printDialog->printer()->setOutputFileName(pdfPath);
            return static_cast<int>(QDialog::Accepted);
        });
        // `click()` runs the button's slot before it returns, so the print dialog has been dealt
        // with when this helper ends.
        summary.findChild<QPushButton*>(QStringLiteral("PrintButton"))->click();
    }
};

TEST_F(SummaryWindowTest, MenuItemFollowsTheWholeClassPrint) {
    OpenWindow();
    const QList<QAction*> items = window_->menuBar()->actions().front()->menu()->actions();
    const auto at = std::find_if(items.begin(), items.end(), [](QAction* item) {
        return item->objectName() == QStringLiteral("File_PrintAll");
    });
    ASSERT_NE(at, items.end());
    // When File_PrintAll is the last item, `at + 1` is the end of the list; stopping here keeps
    // the lines below from dereferencing it.
    ASSERT_NE(at + 1, items.end());
    EXPECT_EQ((*(at + 1))->objectName(), QStringLiteral("File_Summary"));
    EXPECT_EQ((*(at + 1))->text(), QStringLiteral("集計(&S)..."));
    EXPECT_TRUE((*(at + 1))->isEnabled());
}

TEST_F(SummaryWindowTest, ShowsTheClassAndPrintsAndSavesItLeavingTheScreenAlone) {
    OpenWindow();
    // Test 1 raw 5 converts to 70 with MirdaA.dat and to 60 with MirdaC.dat; the empty line
    // is left out, and so is examinee 3, not yet scored, but counted apart.
    const std::vector<std::string> lines{LineOf("1", 1, "5"), LineOf("2", 0, "5"), "",
                                         LineOf("3", 1, "")};
    SetExamineeLines(lines);
    // A text that is in none of the lines: if opening the summary reloaded an examinee onto the
    // screen, the check at the end would no longer find it.
    Find<QLineEdit>("ed_PNum")->setText(QStringLiteral("画面"));
    const QString csvPath = PathOf("集計.csv");
    const QString pdfPath = PathOf("集計.pdf");
    RunSummary([&](TFSummary& summary) {
        EXPECT_EQ(summary.windowTitle(), QStringLiteral("集計"));
        EXPECT_FALSE(summary.Picture().isNull());
        // A pixel value of 0 is fully transparent black, as on an image nothing was painted on;
        // even white paper has its alpha bits set and differs from 0.
        EXPECT_NE(
            summary.Picture().pixel(summary.Picture().width() / 4, summary.Picture().height() / 4),
            0u);
        // The recording canvas keeps the draw calls, so the page's wording can be checked as text
        // instead of pixels. The recorded texts are CP932 bytes, hence the conversion of each
        // expected text.
        RecordingCanvas page;
        summary.Composer()(page, 1123, 794, 3.78f);
        const std::vector<DrawCall>& calls = page.Calls();
        // Searches within each text, since the count of unscored examinees may be drawn as part of
        // a longer line.
        EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const DrawCall& call) {
            return call.Text.find(Cp932::FromUtf8("未採点 1 人")) != std::string::npos;
        }));
        prompts_->SaveFileAnswers.push_back(csvPath);
        summary.findChild<QPushButton*>(QStringLiteral("SaveCsvButton"))->click();
        // The workbook format must be offered in the dialog even though the file chosen here is a
        // CSV.
        EXPECT_TRUE(prompts_->FileChoices.back().Filter.contains(QStringLiteral("(*.xlsx)")));
        PrintIntoPdf(summary, pdfPath);
    });
    // An empty queue shows that both the summary and the print dialog came up. Without this, a
    // summary that did not open would skip all the checks in the lambda unnoticed.
    EXPECT_TRUE(prompts_->DialogAnswers.empty());
    EXPECT_TRUE(prompts_->Errors.isEmpty())
        << prompts_->Errors.join(QStringLiteral("\n")).toStdString();

    QFile csv(csvPath);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const std::string bytes = csv.readAll().toStdString();
    // `rfind` with position 0 can match only at the start, so this means "begins with". In the K
    // row checked next, the deviation divides by the count: scores 70 and 60 lie 5 from the mean,
    // sqrt((25 + 25) / 2) = 5.0, where dividing by count minus one would give 7.1.
    EXPECT_EQ(bytes.rfind(Cp932::FromUtf8("適性能,人数,"), 0), 0u);
    // K from tests 1 and 2: 70 and 60, mean 65.0, deviation 5.0.
    EXPECT_NE(bytes.find(Cp932::FromUtf8("\r\nＫ,2,65.0,5.0,75.0,5.0,60,70,")), std::string::npos)
        << bytes;
    const PdfFacts pdf = ReadPdfFacts(pdfPath);
    EXPECT_EQ(pdf.Pages, 1);
    EXPECT_GT(pdf.FirstPageSize.width(), pdf.FirstPageSize.height());

    // The summary leaves the empty line out of its figures but must not remove it from the working
    // file.
    EXPECT_EQ(window_->Working().ExamineeLines(), lines);
    EXPECT_EQ(Find<QLineEdit>("ed_PNum")->text(), QStringLiteral("画面"));
}

// The page names the file's 対象者 and 採点者 each after its own word, and a CSV that is there
// already is replaced only when the user agrees.
TEST_F(SummaryWindowTest, TheHeadingNamesTheFilesPeopleAndAnOldCsvIsReplacedOnlyWhenAgreed) {
    const std::string path = WorkPath("三年一組.csv");
    WriteBytes(path, FileBytes({2003, 2, 14}, "三年一組", "山田", {Examinee("一郎", "1")}));
    // The start-up dialog's answer queues the file to open before it hands over to the ready-made
    // answer for opening an existing file.
    OpenWindow([&](QDialog& dialog) {
        prompts_->OpenFileAnswers.push_back(QString::fromStdString(path));
        return OpenExistingAnswer()(dialog);
    });
    const QString csvPath = PathOf("集計.csv");
    WriteBytes(csvPath.toStdString(), "old");
    RunSummary([&](TFSummary& summary) {
        RecordingCanvas page;
        summary.Composer()(page, 1123, 794, 3.78f);
        EXPECT_FALSE(page.TextsEqual(Cp932::FromUtf8("対象者 三年一組")).empty());
        EXPECT_FALSE(
            page.TextsEqual(Cp932::FromUtf8("実施日 2003/02/14　　採点者 山田　　受検者 1 人"))
                .empty());
        // Refusing has to come first: "old" is then still in the file and shows that nothing was
        // written. After an agreed save the old content is gone, and a refusal could no longer be
        // told by it.
        for (const bool replace : {false, true}) {
            prompts_->SaveFileAnswers.push_back(csvPath);
            prompts_->YesNoAnswers.push_back(replace);
            summary.findChild<QPushButton*>(QStringLiteral("SaveCsvButton"))->click();
            EXPECT_EQ(ReadBytes(csvPath.toStdString()) == "old", !replace);
        }
    });
    EXPECT_TRUE(prompts_->DialogAnswers.empty());
    // One question for each of the two saves, with the same title and text.
    EXPECT_EQ(prompts_->Questions,
              QStringList(2, QStringLiteral("上書きの確認|上書きしてよろしいですか？")));
    EXPECT_EQ(ReadBytes(csvPath.toStdString()).rfind(Cp932::FromUtf8("適性能,人数,"), 0), 0u);
}

// 集計 with two more classes: the page becomes the comparison, the save holds every class, and
// neither the working file nor a class already shown can be added again or written over.
TEST_F(SummaryWindowTest, OtherClassesAddedShowTheComparisonAndSaveEveryClass) {
    const std::string first = WorkPath("二年一組.csv");
    const std::string second = WorkPath("二年二組.csv");
    const std::string third = WorkPath("二年三組.csv");
    WriteBytes(first, FileBytes({2003, 2, 14}, "二年一組", "山田", {Examinee("一郎", "1")}));
    // This examinee is scored with table item 0, so the comparison mixes classes of different
    // tables.
    WriteBytes(second, FileBytes({2003, 2, 15}, "二年二組", "山田", {Examinee("二郎", "2", 0)}));
    WriteBytes(third, FileBytes({2003, 2, 16}, "二年三組", "山田",
                                {Examinee("三郎", "3"), Examinee("四郎", "4")}));
    OpenWindow([&](QDialog& dialog) {
        prompts_->OpenFileAnswers.push_back(QString::fromStdString(first));
        return OpenExistingAnswer()(dialog);
    });
    const QString workbook = PathOf("比較.xlsx");
    const QString csvPath = PathOf("比較.csv");
    RunSummary([&](TFSummary& summary) {
        const QImage alone = summary.Picture();
        auto* add = summary.findChild<QPushButton*>(QStringLiteral("AddFilesButton"));
        // The first two paths are added. The last two are refused, `first` as the working file and
        // `second` as a class already there, and give the first two errors checked below.
        for (const std::string& path : {second, third, first, second}) {
            prompts_->OpenFileAnswers.push_back(QString::fromStdString(path));
            add->click();
        }
        EXPECT_NE(summary.Picture(), alone);
        RecordingCanvas page;
        summary.Composer()(page, 1123, 794, 3.78f);
        EXPECT_FALSE(page.TextsEqual(Cp932::FromUtf8("ク ラ ス 比 較 表")).empty());
        EXPECT_FALSE(page.TextsEqual(Cp932::FromUtf8("二年三組.csv")).empty());
        // Three files with 1 + 1 + 2 = 4 examinees; a refused file counted again would raise both
        // numbers.
        EXPECT_FALSE(page.TextsEqual(Cp932::FromUtf8("ファイル 3 　受検者 4 人")).empty());
        auto* save = summary.findChild<QPushButton*>(QStringLiteral("SaveCsvButton"));
        // The third target is one of the files being compared, so this save must be refused and
        // gives the third error.
        for (const QString& target : {csvPath, workbook, QString::fromStdString(third)}) {
            prompts_->SaveFileAnswers.push_back(target);
            save->click();
        }
    });
    EXPECT_TRUE(prompts_->DialogAnswers.empty());
    // ASSERT, because the errors are indexed next.
    ASSERT_EQ(prompts_->Errors.size(), 3);
    EXPECT_EQ(prompts_->Errors[0],
              QStringLiteral("ファイル %1 は既に比べています.").arg(QString::fromStdString(first)));
    EXPECT_EQ(
        prompts_->Errors[1],
        QStringLiteral("ファイル %1 は既に比べています.").arg(QString::fromStdString(second)));
    EXPECT_EQ(prompts_->Errors[2],
              FileTexts::InputFileRefused(QString::fromStdString(third)) + QLatin1Char('.'));
    EXPECT_EQ(ReadBytes(third), FileBytes({2003, 2, 16}, "二年三組", "山田",
                                          {Examinee("三郎", "3"), Examinee("四郎", "4")}));
    // Each class starts with its own title row, the working file's at the very start of the CSV.
    // The closing row's 3 agrees with the number of classes, not with the 4 examinees.
    const std::string csv = ReadBytes(csvPath.toStdString());
    EXPECT_EQ(csv.rfind(Cp932::FromUtf8("ファイル,二年一組.csv,実施日,2003/02/14,"), 0), 0u);
    EXPECT_NE(csv.find(Cp932::FromUtf8("\r\nファイル,二年三組.csv,実施日,2003/02/16,")),
              std::string::npos);
    EXPECT_NE(csv.find(Cp932::FromUtf8("\r\n全体,3\r\n")), std::string::npos);
    // An .xlsx file is a ZIP package, which begins with "PK"; a CSV written under that name would
    // not.
    EXPECT_EQ(ReadBytes(workbook.toStdString()).rfind("PK", 0), 0u);
}

// The save dialog's choice reaches the file: the 対象者 "=x" of an added class is guarded, or
// written as it stands when the user asks for that.
TEST_F(SummaryWindowTest, TheSavedComparisonIsGuardedUnlessTheDialogAsksForTextsAsTheyStand) {
    const std::string first = WorkPath("二年一組.csv");
    const std::string second = WorkPath("二年二組.csv");
    WriteBytes(first, FileBytes({2003, 2, 14}, "二年一組", "山田", {Examinee("一郎", "1")}));
    WriteBytes(second, FileBytes({2003, 2, 15}, "=x", "山田", {Examinee("二郎", "2")}));
    OpenWindow([&](QDialog& dialog) {
        prompts_->OpenFileAnswers.push_back(QString::fromStdString(first));
        return OpenExistingAnswer()(dialog);
    });
    const QString guarded = PathOf("守る.csv");
    const QString raw = PathOf("そのまま.csv");
    prompts_->DialogAnswers.push_back([&](QDialog& dialog) {
        prompts_->OpenFileAnswers.push_back(QString::fromStdString(second));
        dialog.findChild<QPushButton*>(QStringLiteral("AddFilesButton"))->click();
        // Taken in the order of the saves: `false` goes with the guarded file, `true` with the one
        // whose texts stay as they are.
        prompts_->OptionAnswers = {false, true};
        for (const QString& target : {guarded, raw}) {
            prompts_->SaveFileAnswers.push_back(target);
            dialog.findChild<QPushButton*>(QStringLiteral("SaveCsvButton"))->click();
        }
        return static_cast<int>(QDialog::Accepted);
    });
    Find<QAction>("File_Summary")->trigger();
    EXPECT_TRUE(prompts_->Errors.isEmpty())
        << prompts_->Errors.join(QStringLiteral("\n")).toStdString();
    // The guard is an apostrophe before the "=", which spreadsheets would otherwise read as the
    // start of a formula. Searching on from the title makes the two results exclusive: "対象者,'=x"
    // does not contain "対象者,=x", nor the other way round.
    const std::string title = "\r\nファイル,二年二組.csv,実施日,2003/02/15,対象者,";
    EXPECT_NE(ReadBytes(guarded.toStdString()).find(Cp932::FromUtf8(title + "'=x,採点者,")),
              std::string::npos);
    EXPECT_NE(ReadBytes(raw.toStdString()).find(Cp932::FromUtf8(title + "=x,採点者,")),
              std::string::npos);
}

// More classes than one page's table holds: the window steps through the comparison's pages
// and prints them all.
TEST_F(SummaryWindowTest, AComparisonOfManyClassesIsPagesOfThePreviewAndOfThePrint) {
    std::vector<std::string> paths;
    for (const char* name :
         {"一組.csv", "二組.csv", "三組.csv", "四組.csv", "五組.csv", "六組.csv"}) {
        paths.push_back(WorkPath(name));
        WriteBytes(paths.back(), FileBytes({2003, 2, 14}, name, "山田", {Examinee("一郎", "1")}));
    }
    OpenWindow([&](QDialog& dialog) {
        prompts_->OpenFileAnswers.push_back(QString::fromStdString(paths[0]));
        return OpenExistingAnswer()(dialog);
    });
    const QString pdfPath = PathOf("比較.pdf");
    RunSummary([&](TFSummary& summary) {
        for (size_t k = 1; k < paths.size(); ++k) {
            prompts_->OpenFileAnswers.push_back(QString::fromStdString(paths[k]));
            summary.findChild<QPushButton*>(QStringLiteral("AddFilesButton"))->click();
            // After this click k + 1 classes are compared. Five (k = 4) still fit on one page; the
            // sixth (k = 5) opens a second.
            EXPECT_EQ(summary.PageCount(), k < 5 ? 1 : 2) << k + 1 << " classes";
        }
        const QImage first = summary.Picture();
        summary.findChild<QPushButton*>(QStringLiteral("NextPageButton"))->click();
        // Pages count from 0, so one step forward from the first page gives 1.
        EXPECT_EQ(summary.CurrentPage(), 1);
        EXPECT_NE(summary.Picture(), first);
        RecordingCanvas page;
        summary.Composer()(page, 1123, 794, 3.78f);
        EXPECT_EQ(page.TextsEqual(Cp932::FromUtf8("ク ラ ス 比 較 表（続き）")).size(), 1u);
        // Printed while the second page is in the preview; the PDF must still hold both pages, not
        // just the one shown.
        PrintIntoPdf(summary, pdfPath);
    });
    EXPECT_TRUE(prompts_->DialogAnswers.empty());
    EXPECT_TRUE(prompts_->Errors.isEmpty())
        << prompts_->Errors.join(QStringLiteral("\n")).toStdString();
    EXPECT_EQ(ReadPdfFacts(pdfPath).Pages, 2);
}

} // namespace
