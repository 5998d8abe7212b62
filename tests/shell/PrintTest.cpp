/*
 * Runs the main window's print, preview, about and help commands against real printers and
 * widgets, with the dialogs answered by functions queued beforehand in `DialogAnswers`. A test
 * queues its answers in the order the dialogs will come, then triggers the menu action, which
 * returns when the command is over. What was printed is judged from the PDF file in the test's
 * folder, and what was previewed by comparing pixels with a page composed separately through the
 * same drawing code. `PreviewTest` adds a preview window to the `PrintTest` fixture, and a few
 * tests call the preview or the class printing directly, without the main window's commands.
 */
#include "PdfFacts.h"
#include "WindowFixture.h"
#include "WorkingFileSupport.h"

#include "graphics/QtCanvas.h"
#include "graphics/ReportPage.h"
#include "shell/about/UAbort.h"
#include "shell/help/Help.h"
#include "shell/help/HelpWindow.h"
#include "shell/printing/ClassReports.h"
#include "shell/printing/UPreview.h"
#include "text/MirdaError.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

namespace {

// Fixture for the commands that print: it finds menu actions by object name, keeps output files in
// the test's own folder and can start the window on a given set of examinees.
class PrintTest : public WindowTest {
protected:
    // Fails when the action is disabled, because triggering a disabled `QAction` does nothing and
    // the later checks would then mislead. The command runs inside this call, so answers to its
    // dialogs have to be queued before it.
    void Trigger(const char* actionName) {
        auto* action = Find<QAction>(actionName);
        ASSERT_TRUE(action->isEnabled()) << actionName;
        action->trigger();
    }
    QString PdfPath(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }
    // Starts the window on a working file of these examinees, 受検者.csv in the 作業 folder.
    void OpenOn(const std::vector<ExamineeRecord>& records) {
        // The path is captured by value and queued as the file dialog's answer before
        // `OpenExistingAnswer` runs, since choosing to open an existing file is what brings the
        // file dialog up.
        const std::string path = WorkPath("受検者.csv");
        WriteDataFile(path, records);
        OpenWindow([this, path](QDialog& dialog) {
            prompts_->OpenFileAnswers.push_back(QString::fromStdString(path));
            return OpenExistingAnswer()(dialog);
        });
        // Makes sure the file was really read, so that a later page count speaks about printing
        // and not about loading.
        ASSERT_EQ(window_->Working().ExamineeLines().size(), records.size());
    }
};

// Checks that the print command itself turns the page to landscape and that the examinee's name
// reaches the document title. The empty name is the edge case: the brackets stay, with nothing
// between them.
TEST_F(PrintTest, PrintsOneLandscapePageTitledWithTheNameWhilePrinting) {
    const struct {
        const char* Name;
        const char* Title;
    } cases[] = {{"山田　花子", "ミルダくん！-[山田　花子]"}, {"", "ミルダくん！-[]"}};
    OpenWindow();
    // Starts from portrait so that the landscape result has to come from the command and not from
    // the printer's earlier state.
    window_->Printer().setPageOrientation(QPageLayout::Portrait);
    int k = 0;
    for (const auto& c : cases) {
        Find<QLineEdit>("ed_PName")->setText(QString::fromUtf8(c.Name));
        const QString path = PdfPath(("page" + std::to_string(++k) + ".pdf").c_str());
        prompts_->DialogAnswers.push_back(PrintInto(path));
        Trigger("File_Print");

        // The title is read from the finished PDF because the printer's `docName` is empty again
        // by then; the file is the witness that the name was set during the job.
        const PdfFacts pdf = ReadPdfFacts(path);
        EXPECT_EQ(pdf.Pages, 1) << c.Name;
        EXPECT_GT(pdf.FirstPageSize.width(), pdf.FirstPageSize.height()) << c.Name;
        EXPECT_EQ(pdf.Title, QString::fromUtf8(c.Title));
        EXPECT_EQ(window_->Printer().docName(), QString()) << "cleared after the job";
        EXPECT_EQ(window_->Printer().pageLayout().orientation(), QPageLayout::Landscape);
    }
    EXPECT_TRUE(prompts_->Errors.isEmpty()) << prompts_->Errors.join(u'\n').toStdString();
}

TEST_F(PrintTest, CancellingThePrintDialogPrintsNothing) {
    OpenWindow();
    // The output name is set before the dialog is refused, so a print that went ahead regardless
    // would leave `no.pdf` behind to be found.
    prompts_->DialogAnswers.push_back([this](QDialog& dialog) {
        qobject_cast<QPrintDialog*>(&dialog)->printer()->setOutputFileName(PdfPath("no.pdf"));
        return static_cast<int>(QDialog::Rejected);
    });
    Trigger("File_Print");
    EXPECT_FALSE(QFileInfo::exists(PdfPath("no.pdf")));
    EXPECT_TRUE(prompts_->Errors.isEmpty());
}

TEST_F(PrintTest, PrinterSetupKeepsTheChosenPaperForTheNextPrint) {
    OpenWindow();
    prompts_->DialogAnswers.push_back([](QDialog& dialog) {
        auto* setup = qobject_cast<QPageSetupDialog*>(&dialog);
        EXPECT_NE(setup, nullptr);
        // The paper is changed on the printer the setup dialog holds. The later print into
        // `a3.pdf` sets no paper of its own, so an A3 page there shows that both commands work on
        // the same printer settings.
        setup->printer()->setPageSize(QPageSize(QPageSize::A3));
        return static_cast<int>(QDialog::Accepted);
    });
    Trigger("File_PrinterSetup");
    prompts_->DialogAnswers.push_back(PrintInto(PdfPath("a3.pdf")));
    Trigger("File_Print");
    // A3 is 297 x 420 mm; 420 / 25.4 x 72 gives 1190.6 points and 297 / 25.4 x 72 gives 841.9,
    // hence the tolerance of 2.
    const PdfFacts pdf = ReadPdfFacts(PdfPath("a3.pdf"));
    EXPECT_NEAR(pdf.FirstPageSize.width(), 1191, 2); // A3 landscape, in points
    EXPECT_NEAR(pdf.FirstPageSize.height(), 842, 2);
}

// Adds a preview window owned by the test; the main window receives its address. Both sides of a
// comparison come from `ComposeReportPage`, so these tests check when and at what size the page is
// composed, while the fixed pixel checks cover the frame.
class PreviewTest : public PrintTest {
protected:
    // The preview as designed, 640 x 480 with its frame: remembered so from a run before.
    void OpenWithPreview() {
        // Written before the window opens, so the remembered sizes are there when the settings are
        // read. 632 x 453 is the area inside the frame and caption of the 640 x 480 window.
        WriteTable("mirda.ini", "[Window]\nLeft=40\nTop=30\nWidth=800\nHeight=600\nStatus=0\n"
                                "[Preview]\nWidth=632\nHeight=453\n");
        OpenWindow();
        window_->SetPreviewWindow(&preview_);
    }
    // The page as the window composes it, drawn straight into an image of the preview's size.
    QImage ExpectedPage() {
        // Size, pixel format and white ground have to match the preview's picture, because
        // `QImage` equality compares the whole content. The page therefore follows whatever size
        // the preview has at the moment of the call.
        QImage page(preview_.Picture().size(), QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        QtCanvas canvas(painter);
        // The last argument is the scale in pixels per millimetre: at 96 dpi it would be 96 /
        // 25.4, about 3.78.
        window_->ComposeReportPage(canvas, page.width(), page.height(),
                                   static_cast<float>(preview_.logicalDpiY() / 25.4));
        return page;
    }
    // Runs the preview command; `look` sees the window while it is shown.
    void Preview(const std::function<void()>& look) {
        // The answer stands in for the modal run: it shows the window, which makes it compose its
        // page, lets `look` check it, and hides it so that the next preview gets a fresh show.
        // `look` thus runs inside `Trigger`, while the command is still active.
        prompts_->DialogAnswers.push_back([this, look](QDialog& dialog) {
            EXPECT_EQ(&dialog, &preview_);
            dialog.show();
            look();
            dialog.hide();
            return static_cast<int>(QDialog::Accepted);
        });
        Trigger("File_Preview");
    }
    TFPreview preview_;
};

// The cases tell rounding from cutting off: 615 / 1.414 is 434.9 and gives 435, and 1 / 1.414 is
// 0.7 and gives 1 rather than an empty page. 775 gives 548.1 and 1000 gives 707.2, which round
// down.
TEST(PreviewHeight, IsTheWidthOverOnePointFourOneFourRounded) {
    const std::pair<int32_t, int32_t> cases[] = {{615, 435}, {775, 548}, {1000, 707}, {1, 1}};
    for (const auto& [width, height] : cases) {
        EXPECT_EQ(TFPreview::PageHeightFor(width), height) << width;
    }
}

TEST_F(PreviewTest, ShowsTheExamineeOnScreenInA615By435ImageFramedOnTop) {
    OpenWithPreview();
    EXPECT_EQ(preview_.windowTitle(), QStringLiteral("プレビュー"));
    Preview([this] {
        auto* image = preview_.findChild<QLabel*>(QStringLiteral("Image1"));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->size(), QSize(615, 435));
        EXPECT_EQ(preview_.Picture().size(), QSize(615, 435));
        EXPECT_EQ(preview_.Picture(), ExpectedPage()) << "nothing entered";
        const QImage& page = preview_.Picture();
        // Middles of the four edges and two opposite corners. The last column is 614 and the last
        // row 434 for a 615 x 435 image, so a frame drawn one pixel too far out would be missing
        // here.
        for (const QPoint at : {QPoint(307, 0), QPoint(0, 217), QPoint(614, 217), QPoint(307, 434),
                                QPoint(0, 0), QPoint(614, 434)}) {
            EXPECT_EQ(page.pixelColor(at), QColor(Qt::black)) << at.x() << "," << at.y();
        }
        // One pixel in from the corner is white again: the frame is a single pixel thick there.
        EXPECT_EQ(page.pixelColor(1, 1), QColor(Qt::white));
    });

    TypeAndEnter("EditEx1", QStringLiteral("5"));
    Find<QLineEdit>("ed_PName")->setText(QStringLiteral("山田"));
    // `QImage` shares its pixels until one side is drawn on, so this copy keeps the old page when
    // the preview composes the new one.
    const QImage before = preview_.Picture();
    Preview([this, before] {
        EXPECT_NE(preview_.Picture(), before) << "composed again on show";
        EXPECT_EQ(preview_.Picture(), ExpectedPage());
    });
}

TEST_F(PreviewTest, ResizingComposesThePageAtTheNewWidth) {
    OpenWithPreview();
    Preview([this] {
        EXPECT_EQ(preview_.size(), QSize(632, 453)) << "640 x 480 with frame and caption";
        // Resized while shown, because Qt holds back the resize event of a hidden widget. The
        // image is 17 pixels narrower than the window: 632 gives 615, and 832 gives 815.
        preview_.resize(832, 553);
        auto* image = preview_.findChild<QLabel*>(QStringLiteral("Image1"));
        EXPECT_EQ(image->size(), QSize(815, TFPreview::PageHeightFor(815)));
        EXPECT_EQ(preview_.Picture().size(), image->size());
        EXPECT_EQ(preview_.Picture(), ExpectedPage());
        auto* scrollBox = preview_.findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
        EXPECT_EQ(scrollBox->geometry(), QRect(0, 0, 832, 517)) << "anchored to all edges";
        auto* ok = preview_.findChild<QPushButton*>(QStringLiteral("Button1"));
        auto* cancel = preview_.findChild<QPushButton*>(QStringLiteral("Button2"));
        // Both buttons keep their place relative to the lower right corner: their top is 553 - 29
        // = 524, and the cancel button ends at 826, 6 pixels short of the 832 width.
        EXPECT_EQ(ok->geometry(), QRect(681, 524, 73, 25));
        EXPECT_EQ(cancel->geometry(), QRect(761, 524, 65, 25));
        EXPECT_EQ(cancel->text(), QStringLiteral("キャンセル"));
        EXPECT_TRUE(ok->isDefault());
    });
}

// Ctrl++ and Ctrl+- zoom by a quarter from the page as wide as the window; Ctrl+0 and 全体 fit
// it again; the buttons do the same. The page is composed again at every size.
TEST_F(PreviewTest, ZoomKeysAndButtonsScaleThePageAndFitBringsItBack) {
    OpenWithPreview();
    Preview([this] {
        preview_.activateWindow();
        // Keyboard shortcuts are matched in the active window, so the test waits until the preview
        // really is active before sending keys.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&preview_));
        auto* image = preview_.findChild<QLabel*>(QStringLiteral("Image1"));
        // Sends the key to the widget that has the focus, as a keyboard would, and falls back to
        // the window when nothing has it.
        const auto press = [this](QKeyCombination key) {
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused ? focused : &preview_, key.key(), key.keyboardModifiers());
        };
        const auto click = [this](const char* name) {
            preview_.findChild<QPushButton*>(QString::fromLatin1(name))->click();
        };
        // The steps build on each other, so their order matters. 615 x 1.25 is 768.75, shown as
        // 769; the next step gives 961. Going down, 615 / 1.25 is 492, and one step up from there
        // lands on 615 again. Ctrl+= is accepted as well because on many keyboards plus is the
        // shifted equals key.
        const struct {
            std::function<void()> Step;
            int Width;
        } steps[] = {
            {[&] { press(Qt::CTRL | Qt::Key_Plus); }, 769},  // 615 x 1.25
            {[&] { press(Qt::CTRL | Qt::Key_Equal); }, 961}, // x 1.25 again
            {[&] { press(Qt::CTRL | Qt::Key_0); }, 615},
            {[&] { press(Qt::CTRL | Qt::Key_Minus); }, 492},
            {[&] { click("ZoomInButton"); }, 615},
            {[&] { click("ZoomInButton"); }, 769},
            {[&] { click("FitButton"); }, 615},
            {[&] { click("ZoomOutButton"); }, 492},
        };
        for (const auto& step : steps) {
            step.Step();
            EXPECT_EQ(image->size(), QSize(step.Width, TFPreview::PageHeightFor(step.Width)));
            EXPECT_EQ(preview_.Picture().size(), image->size());
        }
        EXPECT_EQ(preview_.Picture(), ExpectedPage());
        EXPECT_TRUE(preview_.findChild<QLabel*>(QStringLiteral("PageLabel"))->isHidden())
            << "one page: no page controls";
        click("FitButton");
    });
}

// The whole class, page by page as 全員の印刷 prints it: ◀ ▶ move, and the page shown is that
// examinee's, scored with that examinee's table.
TEST_F(PrintTest, TheWholeClassPreviewShowsEveryExamineesPageInTurn) {
    // The third argument picks the table, 0 standing for MirdaC.dat. The first two examinees have
    // the same raw score but different tables, and the third has none, so a page scored with a
    // neighbour's table or entry would differ from the expected one.
    OpenOn({Examinee("一郎", "1", 1, "5"), Examinee("二郎", "2", 0, "5"),
            Examinee("三郎", "3", 1, "")});
    std::vector<QImage> seen;
    QStringList labels;
    prompts_->DialogAnswers.push_back([&](QDialog& dialog) {
        // The reference cast throws if the command runs some other dialog, which ends the test at
        // once.
        auto& viewer = dynamic_cast<TFPreview&>(dialog);
        EXPECT_EQ(viewer.windowTitle(), QStringLiteral("全員の印刷プレビュー"));
        viewer.show();
        auto* label = viewer.findChild<QLabel*>(QStringLiteral("PageLabel"));
        // Records the picture and the page label together, so that `seen` and `labels` describe
        // the same moment under the same index.
        const auto look = [&] {
            seen.push_back(viewer.Picture());
            labels.push_back(label->isHidden() ? QStringLiteral("(hidden)") : label->text());
        };
        const auto click = [&](const char* name) {
            viewer.findChild<QPushButton*>(QString::fromLatin1(name))->click();
        };
        look();
        click("NextPageButton");
        look();
        click("NextPageButton");
        look();
        EXPECT_FALSE(viewer.findChild<QPushButton*>(QStringLiteral("NextPageButton"))->isEnabled());
        // Goes back one page to show that the second page is composed again correctly after the
        // third.
        click("PreviousPageButton");
        look();
        viewer.hide();
        return static_cast<int>(QDialog::Accepted);
    });
    Trigger("File_PreviewAll");
    EXPECT_EQ(labels, QStringList({QStringLiteral("1 / 3"), QStringLiteral("2 / 3"),
                                   QStringLiteral("3 / 3"), QStringLiteral("2 / 3")}));
    ASSERT_EQ(seen.size(), 4u);
    // Composes the reference pages straight from the working lines and the table folder,
    // independently of the viewer.
    ClassReportPages pages(window_->Working().ExamineeLines(), Path(TablePath("")));
    // Pairs the index of a recorded view with its page, both from 0. The fourth view came from
    // stepping back, so it is compared with page 1, the second examinee.
    for (const auto& [shown, page] : {std::pair<size_t, int>{0, 0}, {1, 1}, {2, 2}, {3, 1}}) {
        QImage expected(seen[shown].size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        QtCanvas canvas(painter);
        pages.Compose(page, canvas, expected.width(), expected.height(),
                      static_cast<float>(window_->logicalDpiY() / 25.4));
        // The painter lets go of the image before the comparison, so all drawing is finished by
        // then.
        painter.end();
        EXPECT_EQ(seen[shown], expected) << "page " << page + 1;
    }
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_TRUE(prompts_->Errors.isEmpty());
}

// PgDn and PgUp step through the pages of a preview of several, never beyond the first or the
// last; a preview of one page shows no page controls.
TEST(PreviewPages, PageKeysStepThroughThePages) {
    TFPreview preview;
    std::vector<int> composed;
    // The composer draws nothing and just notes which page it was asked for; the label and this
    // list are what the test goes by.
    preview.SetPages(
        3, [&composed](int page, Canvas&, int32_t, int32_t, float) { composed.push_back(page); });
    preview.show();
    preview.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&preview));
    auto* label = preview.findChild<QLabel*>(QStringLiteral("PageLabel"));
    EXPECT_FALSE(label->isHidden());
    QStringList labels{label->text()};
    // Three keys each way for three pages: the third PageDown comes on the last page and the third
    // PageUp on the first, and both must leave the label as it is. With the starting label that
    // makes seven entries.
    for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp,
                              Qt::Key_PageUp, Qt::Key_PageUp}) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : &preview, key);
        labels.push_back(label->text());
    }
    EXPECT_EQ(labels, QStringList({QStringLiteral("1 / 3"), QStringLiteral("2 / 3"),
                                   QStringLiteral("3 / 3"), QStringLiteral("3 / 3"),
                                   QStringLiteral("2 / 3"), QStringLiteral("1 / 3"),
                                   QStringLiteral("1 / 3")}));
    // The last page composed is the first one, so the keys changed the picture and not just the
    // label.
    EXPECT_EQ(composed.back(), 0);
    // Setting a single composer turns the same, still visible window back into a preview of one
    // page.
    preview.SetPageComposer([](Canvas&, int32_t, int32_t, float) {});
    EXPECT_TRUE(label->isHidden());
    EXPECT_EQ(preview.PageCount(), 1);
}

// Printing into a file proposes a name beside the data file, from the file and the examinee on
// screen (for the whole class from the file alone), afresh for every print.
TEST_F(PrintTest, PrintToFileProposesANameBesideTheDataFileEachTime) {
    const QString folder = folder_.filePath(QStringLiteral("春の検査"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString data = folder + QStringLiteral("/三年一組.csv");
    // The second examinee has no number, which tests the proposed name when one of its parts is
    // missing.
    WriteDataFile(data.toStdString(), {Examinee("一郎", "1"), Examinee("二郎", "")});
    OpenWindow([&](QDialog& dialog) {
        prompts_->OpenFileAnswers.push_back(data);
        return OpenExistingAnswer()(dialog);
    });
    QStringList proposed;
    // Reads the name offered in the print dialog's own field, checks that a PDF printer carries
    // the same name, and refuses the dialog so that nothing is printed.
    const auto propose = [&proposed](QDialog& dialog) {
        auto* printDialog = qobject_cast<QPrintDialog*>(&dialog);
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        EXPECT_NE(field, nullptr);
        proposed.push_back(field ? field->text() : QString());
        if (printDialog->printer()->outputFormat() == QPrinter::PdfFormat) {
            EXPECT_EQ(printDialog->printer()->outputFileName(), proposed.back());
        }
        return static_cast<int>(QDialog::Rejected);
    };
    // Accepts this print under a name other than the proposed one. The printer has then been used
    // with 二郎.pdf, and the next proposal must still be built from the data file and not from that
    // choice.
    prompts_->DialogAnswers.push_back([&](QDialog& dialog) {
        propose(dialog);
        return PrintInto(folder + QStringLiteral("/二郎.pdf"))(dialog);
    });
    Trigger("File_Print"); // 二郎 has no number: the name alone
    // The window opened on 二郎, the last of the two records; this button takes it to 一郎, who has a
    // number.
    ClickButton(window_.get(), "SpeedButton1");
    for (const char* command : {"File_Print", "File_PrintAll"}) {
        // The whole-class print shows its findings before the print dialog, so that dialog's
        // answer has to be queued first.
        if (std::string(command) == "File_PrintAll") {
            prompts_->DialogAnswers.push_back(PrintDespiteFindings());
        }
        prompts_->DialogAnswers.push_back(propose);
        Trigger(command);
    }
    // The parts are joined by underscores as file, number, name: 三年一組_1_一郎. A missing number drops
    // out together with its underscore, and the whole class uses the data file's name alone.
    EXPECT_EQ(proposed, QStringList({folder + QStringLiteral("/三年一組_二郎.pdf"),
                                     folder + QStringLiteral("/三年一組_1_一郎.pdf"),
                                     folder + QStringLiteral("/三年一組.pdf")}));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/二郎.pdf")));
}

TEST_F(PrintTest, WholeClassPrintsOnePagePerExamineeAndLeavesTheWindowAlone) {
    OpenOn({Examinee("一郎", "1", 1, "5"), Examinee("二郎", "2", 0, "5"),
            Examinee("三郎", "3", 1, "")});
    TypeAndEnter("EditEx1", QStringLiteral("5"));
    // A copy, taken before the job. `after` below is a reference to the live sheet, so the
    // comparison shows whether scoring the class, partly with the other table, touched what is on
    // screen.
    const ScoreSheet before = window_->Sheet();
    prompts_->DialogAnswers.push_back(PrintDespiteFindings());
    prompts_->DialogAnswers.push_back(PrintInto(PdfPath("class.pdf")));
    Trigger("File_PrintAll");

    const PdfFacts pdf = ReadPdfFacts(PdfPath("class.pdf"));
    EXPECT_EQ(pdf.Pages, 3);
    EXPECT_EQ(pdf.Forms, 1) << "our writer: one ground for the two tables of the same groups";
    EXPECT_GT(pdf.FirstPageSize.width(), pdf.FirstPageSize.height());
    EXPECT_EQ(window_->Printer().docName(), QString());
    const ScoreSheet& after = window_->Sheet();
    EXPECT_EQ(after.RawEntry, before.RawEntry);
    EXPECT_EQ(after.ConvScore, before.ConvScore);
    EXPECT_EQ(after.AptScore, before.AptScore);
    EXPECT_EQ(after.Table.Cells, before.Table.Cells);
    EXPECT_EQ(after.ConvScore[0], 70) << "the window keeps MirdaA.dat";
    EXPECT_TRUE(prompts_->Errors.isEmpty()) << prompts_->Errors.join(u'\n').toStdString();
}

TEST_F(PrintTest, CancellingTheProgressStopsTheWholeClassJob) {
    OpenOn({Examinee("一郎", "1", 1, "5"), Examinee("二郎", "2", 1, "5")});
    // Puts a file at the output path beforehand, so that a cancelled job can be seen to leave an
    // existing report untouched.
    WriteTable("cancelled.pdf", "the previous report");
    prompts_->DialogAnswers.push_back(PrintDespiteFindings());
    prompts_->DialogAnswers.push_back(PrintInto(PdfPath("cancelled.pdf")));
    // The progress window handles events between pages; it is cancelled after the first page.
    int counts = 0;
    // Polls from inside the job: a call queues the next one until the second call cancels. The
    // function refers to itself and to `counts` by reference, which holds because the job finishes
    // within `Trigger`, while both still exist.
    std::function<void()> cancelAfterFirstPage = [&] {
        auto* progress = window_->findChild<QProgressDialog*>(QStringLiteral("PrintProgress"));
        ASSERT_NE(progress, nullptr);
        ASSERT_TRUE(progress->isVisible());
        if (++counts == 2) {
            progress->cancel();
        } else {
            QTimer::singleShot(0, window_.get(), cancelAfterFirstPage);
        }
    };
    // Queued before the command starts, yet it runs when the job first lets events through; by
    // then the progress window has to be visible.
    QTimer::singleShot(0, window_.get(), cancelAfterFirstPage);
    Trigger("File_PrintAll");
    EXPECT_EQ(counts, 2);
    QFile previous(PdfPath("cancelled.pdf"));
    ASSERT_TRUE(previous.open(QIODevice::ReadOnly));
    EXPECT_EQ(previous.readAll(), QByteArray("the previous report")) << "left as it was";
    // Hidden files are listed too, so a temporary file left by the job would raise the count. The
    // listing does not go into subfolders, so the data file in 作業 is not among the four.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden).size(), 4)
        << "the two tables, the settings file and the previous report, nothing else";
    EXPECT_EQ(window_->Printer().docName(), QString());
    EXPECT_TRUE(prompts_->Errors.isEmpty());
}

// The whole-class print starts from MirdaA.dat, as the window does when it is created: one that
// cannot be read stops the job even when every examinee takes MirdaC.dat.
TEST_F(PrintTest, WholeClassStartsFromMirdaAAsTheWindowDoes) {
    OpenOn({Examinee("一郎", "1", 0, "5")});
    // The bad table is written after the window has opened, because the window reads MirdaA.dat
    // itself when it is created. The examinee's 0 picks MirdaC.dat, so the error can come from the
    // starting table alone.
    WriteTable("MirdaA.dat", "T01K\nfive,70\n");
    Trigger("File_PrintAll"); // the check before the print already stops at the table
    EXPECT_EQ(prompts_->Errors, QStringList{QStringLiteral("'five' は整数ではありません.")});
    EXPECT_FALSE(QFileInfo::exists(PdfPath("junior.pdf")));

    // The same window prints once the table is repaired, without being reopened: the job reads the
    // table from disk again. The error count stays at the one from the first attempt.
    WriteTable("MirdaA.dat", "T01K\n5,70\n");
    prompts_->DialogAnswers.push_back(PrintDespiteFindings());
    prompts_->DialogAnswers.push_back(PrintInto(PdfPath("junior.pdf")));
    Trigger("File_PrintAll");
    EXPECT_EQ(ReadPdfFacts(PdfPath("junior.pdf")).Pages, 1);
    EXPECT_EQ(prompts_->Errors.size(), 1);
}

TEST_F(PrintTest, WholeClassWithoutExamineesSaysSoAndAsksNothing) {
    OpenWindow();
    // No dialog answer is queued, since the command has to report the empty class before it asks
    // for a printer.
    Trigger("File_PrintAll");
    ASSERT_EQ(prompts_->Errors.size(), 1);
    EXPECT_EQ(prompts_->Errors[0], QStringLiteral("印刷する受検者がいません."));
}

TEST_F(PrintTest, ClassReportsStopWhereTheyAreToldAndAMissingTableBeforeTheFirstPage) {
    OpenWindow();
    const std::vector<std::string> lines =
        LinesOf({Examinee("一郎", "1", 1, "5"), Examinee("二郎", "2", 0, "5"),
                 Examinee("三郎", "3", 1, "5")});
    const std::string folder = folder_.path().toStdString() + "/";
    QPrinter printer;
    printer.setOutputFileName(PdfPath("all.pdf"));
    std::vector<int> asked;
    // Calls the job directly with a printer of its own. The callback gets the number of pages done
    // so far, before the next page: 0, 1 and 2 for three examinees. Returning true lets the job go
    // on, and the result is the number of pages printed.
    const auto all = PrintClassReports(printer, 1.0F, lines, Path(folder), [&asked](int done) {
        asked.push_back(done);
        return true;
    });
    EXPECT_EQ(all, std::optional<int>(3));
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ReadPdfFacts(PdfPath("all.pdf")).Pages, 3);

    QPrinter stopped;
    stopped.setOutputFileName(PdfPath("stopped.pdf"));
    // The callback agrees at 0 and 1 and refuses at 2, so the job stops with two pages done. It
    // then returns no count and leaves no file, and the printer still names the caller's output
    // path.
    EXPECT_EQ(
        PrintClassReports(stopped, 1.0F, lines, Path(folder), [](int done) { return done < 2; }),
        std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(PdfPath("stopped.pdf")));
    EXPECT_EQ(stopped.outputFileName(), PdfPath("stopped.pdf"));

    // MirdaC.dat is the table of the second examinee, whose third argument is 0.
    RemoveTable("MirdaC.dat");
    QPrinter failing;
    failing.setOutputFileName(PdfPath("failing.pdf"));
    // The second examinee's table is missing: no page is begun, not even the first one's.
    std::vector<int> askedBeforeFailing;
    EXPECT_THROW(PrintClassReports(failing, 1.0F, lines, Path(folder),
                                   [&askedBeforeFailing](int done) {
                                       askedBeforeFailing.push_back(done);
                                       return true;
                                   }),
                 MirdaError);
    // The callback comes before a page, so an empty list places the failure ahead of the first
    // page.
    EXPECT_TRUE(askedBeforeFailing.empty());
    EXPECT_FALSE(QFileInfo::exists(PdfPath("failing.pdf")));
}

TEST_F(PrintTest, AboutShowsTheAboutBoxModally) {
    OpenWindow();
    TAboutBox box;
    window_->SetAboutBox(&box);
    prompts_->DialogAnswers.push_back([&box](QDialog& dialog) {
        EXPECT_EQ(&dialog, &box);
        return static_cast<int>(QDialog::Accepted);
    });
    Trigger("About1");
    // The queued answer was used up, so the box really went through the prompts' dialog run and
    // was not merely shown.
    EXPECT_TRUE(prompts_->DialogAnswers.empty());
}

TEST_F(PrintTest, HelpOpensTheContentsOfTheHelpFileBesideTheProgram) {
    OpenWindow();
    // With no help file set, the path is derived from the program's own. Nothing lies there in the
    // test folder, so the first trigger reports one error and opens no window.
    EXPECT_EQ(HelpFile(), HelpFileOf(QCoreApplication::applicationFilePath()));
    Trigger("H1");
    EXPECT_EQ(prompts_->Errors.size(), 1) << "no help file beside the test program";
    EXPECT_EQ(OpenHelpWindow(), nullptr);

    // From here on the same command finds a file, given by a build-time macro, and must open the
    // help window at its contents.
    SetHelpFile(QStringLiteral(HELP_SOURCE_FILE));
    Trigger("H1");
    HelpWindow* help = OpenHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->CurrentTopic(), QStringLiteral("context-1"));
    help->close();
    // The help window and the help path are reached through free functions and outlive the
    // fixture, so the test removes the one and resets the other before later tests run.
    delete help;
    SetHelpFile(QString());
}

} // namespace
