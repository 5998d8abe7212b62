// Printing: the report page of the examinee on screen on the printer and in the preview, the
// printer setup, and the report pages of every examinee of the working file in one job.
#include "shell/mainwindow/UMain.h"

#include "datafile/format/ExamineeFile.h"
#include "graphics/QtBoundary.h"
#include "graphics/ReportPage.h"
#include "graphics/ReportPages.h"
#include "graphics/ReportPdf.h"
#include "shell/printing/ClassReports.h"
#include "shell/printing/PdfPrintFile.h"
#include "shell/printing/UPreview.h"
#include "shell/services/AppTexts.h"
#include "shell/services/ErrorReport.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QScreen>

namespace {

constexpr float PrinterPixelsPerMm = 1.0F; // no sheet reads it on paper

// The print dialog on the window's printer; the page range is not offered, as the program
// prints the whole of what it prints.
void PreparePrintDialog(QPrintDialog& dialog) {
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
}

// Printing into a file, the dialog proposes this name afresh for every print, so that one print
// never takes over the name of the one before; the dialog asks before it replaces a file.
void ProposeOutputFile(QPrintDialog& dialog, const QString& path) {
    if (dialog.printer()->outputFormat() == QPrinter::PdfFormat) {
        dialog.printer()->setOutputFileName(path);
    }
    if (auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) {
        field->setText(path);
    }
}

// The job title, set for one job and cleared after it whatever happens.
class JobTitleScope {
public:
    JobTitleScope(QPrinter& printer, const QString& title) : printer_(printer) {
        printer_.setDocName(title);
    }
    ~JobTitleScope() { printer_.setDocName(QString()); }
    JobTitleScope(const JobTitleScope&) = delete;
    JobTitleScope& operator=(const JobTitleScope&) = delete;

private:
    QPrinter& printer_;
};

} // namespace

void TForm1::ConnectPrintCommands() {
    connect(File_Print, &QAction::triggered, this,
            [this] { Guard([this] { File_PrintExecute(); }); });
    connect(File_PrinterSetup, &QAction::triggered, this,
            [this] { Guard([this] { File_PrinterSetupExecute(); }); });
    connect(File_Preview, &QAction::triggered, this,
            [this] { Guard([this] { File_PreviewExecute(); }); });
    connect(File_PrintAll, &QAction::triggered, this,
            [this] { Guard([this] { File_PrintAllExecute(); }); });
    connect(File_PreviewAll, &QAction::triggered, this,
            [this] { Guard([this] { File_PreviewAllExecute(); }); });
    connect(File_Summary, &QAction::triggered, this,
            [this] { Guard([this] { File_SummaryExecute(); }); });
}

void TForm1::SetPreviewWindow(TFPreview* preview) {
    FPreview = preview;
    FPreview->SetPageComposer(
        [this](Canvas& canvas, int32_t width, int32_t height, float pixelsPerMm) {
            ComposeReportPage(canvas, width, height, pixelsPerMm);
        });
    File_Preview->setEnabled(true);
}

QPrinter& TForm1::Printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *printer_;
}

void TForm1::ComposeReportPage(Canvas& canvas, int32_t width, int32_t height, float pixelsPerMm) {
    ::ComposeReportPage(canvas, width, height, pixelsPerMm, sheet_, QStringToText(ed_PNum->text()),
                        QStringToText(ed_PName->text()));
}

// Beside the data file, named after it and, but for the whole class, the examinee.
QString TForm1::PrintFileName(const QStringList& examinee) const {
    const Path& fileName = workingFile_.FileName();
    const Path dataFile = fileName.Empty() ? Path(DefaultExamineeFileName) : fileName;
    QStringList parts{QFileInfo(PathToQString(dataFile)).completeBaseName()};
    for (const QString& part : examinee) {
        if (!part.isEmpty()) {
            parts.push_back(part);
        }
    }
    QString name = parts.join(QLatin1Char('_')) + QStringLiteral(".pdf");
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QDir(DataFileFolder()).filePath(name);
}

void TForm1::File_PrintExecute() {
    PrintOnePage(AppTexts::PrintJobTitle(ed_PName->text()),
                 PrintFileName({ed_PNum->text(), ed_PName->text()}),
                 [this](Canvas& canvas, int32_t width, int32_t height, float pixelsPerMm) {
                     ComposeReportPage(canvas, width, height, pixelsPerMm);
                 });
}

// One landscape page through the print dialog, which proposes `fileName` for a print into a
// file; cancelled, nothing is printed.
void TForm1::PrintOnePage(const QString& title, const QString& fileName,
                          const ReportPages::PageComposer& compose) {
    PrintPages(title, fileName, 1,
               [&compose](int, Canvas& canvas, int32_t width, int32_t height, float pixelsPerMm) {
                   compose(canvas, width, height, pixelsPerMm);
               });
}

// `count` landscape pages in one job, as PrintOnePage prints one.
void TForm1::PrintPages(const QString& title, const QString& fileName, int count,
                        const PagesComposer& compose) {
    QPrintDialog dialog(&Printer(), this);
    PreparePrintDialog(dialog);
    ProposeOutputFile(dialog, fileName);
    if (prompts_->RunDialog(dialog) != QDialog::Accepted) {
        return;
    }
    Printer().setPageOrientation(QPageLayout::Landscape);
    const JobTitleScope jobTitle(Printer(), title);
    const auto pageOf = [&compose](int page) {
        return [&compose, page](Canvas& canvas, int32_t width, int32_t height, float pixelsPerMm) {
            compose(page, canvas, width, height, pixelsPerMm);
        };
    };
    if (PrintsToPdfFile(Printer())) {
        WritePrinterPdf(Printer(), PrinterPixelsPerMm, [&](ReportPdf& pdf) {
            for (int page = 0; page < count; ++page) {
                pdf.AddComposedPage(pageOf(page));
            }
        });
        return;
    }
    ReportPages pages(Printer(), PrinterPixelsPerMm);
    for (int page = 0; page < count; ++page) {
        if (!pages.AddComposedPage(pageOf(page))) {
            throw AppError(AppTexts::CannotPrint());
        }
    }
    if (!pages.Finish()) {
        throw AppError(AppTexts::CannotPrint());
    }
}

void TForm1::File_PrinterSetupExecute() {
    QPageSetupDialog dialog(&Printer(), this);
    prompts_->RunDialog(dialog);
}

void TForm1::File_PreviewExecute() {
    ShowViewer(*FPreview);
}

// The report pages of every examinee as 全員の印刷 prints them, one page at a time; a table that
// cannot be loaded is reported before the window opens.
void TForm1::File_PreviewAllExecute() {
    if (workingFile_.Count() == 0) {
        throw AppError(AppTexts::NoExamineesToPrint());
    }
    ClassReportPages pages(workingFile_.ExamineeLines(), tableFolders_);
    pages.ScoreAll();
    TFPreview viewer(this);
    viewer.setObjectName(QStringLiteral("FPreviewAll"));
    viewer.setWindowTitle(AppTexts::ClassPreviewCaption());
    viewer.SetPages(pages.Count(), [this, &pages](int page, Canvas& canvas, int32_t width,
                                                  int32_t height, float pixelsPerMm) {
        Guard([&] { pages.Compose(page, canvas, width, height, pixelsPerMm); });
    });
    ShowViewer(viewer);
}

// The preview windows open at the size the last one was closed at (a readable size the first
// time, never beyond the screen's free area), and keep the size they are closed at, for the
// next one and the next run.
void TForm1::ShowViewer(TFPreview& viewer) {
    const QSize available = screen()->availableGeometry().size();
    const QSize remembered(settings_.PreviewWidth, settings_.PreviewHeight);
    viewer.resize(remembered.isEmpty() ? TFPreview::ReadableSize(screen())
                                       : remembered.boundedTo(available));
    prompts_->RunDialog(viewer);
    settings_.PreviewWidth = viewer.width();
    settings_.PreviewHeight = viewer.height();
}

// Every examinee of the working file, scored as it was committed, in one job; the progress
// window can stop the job between two pages.
void TForm1::File_PrintAllExecute() {
    if (workingFile_.Count() == 0) {
        throw AppError(AppTexts::NoExamineesToPrint());
    }
    if (!MayPrintDespiteCheck()) {
        return;
    }
    QPrintDialog dialog(&Printer(), this);
    PreparePrintDialog(dialog);
    ProposeOutputFile(dialog, PrintFileName({}));
    if (prompts_->RunDialog(dialog) != QDialog::Accepted) {
        return;
    }
    Printer().setPageOrientation(QPageLayout::Landscape);
    const QString fileName = QFileInfo(PathToQString(workingFile_.FileName())).fileName();
    const JobTitleScope title(Printer(), AppTexts::PrintJobTitle(fileName));
    const int count = workingFile_.Count();
    QProgressDialog progress(QStringLiteral("印刷しています..."), QStringLiteral("キャンセル"), 0,
                             count, this);
    progress.setObjectName(QStringLiteral("PrintProgress"));
    progress.setWindowTitle(AppTexts::PrintJobTitle(fileName));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.show();
    // The window stays responsive between two pages, so that キャンセル can be pressed.
    PrintClassReports(Printer(), PrinterPixelsPerMm, workingFile_.ExamineeLines(), tableFolders_,
                      [&progress](int done) {
                          progress.setValue(done);
                          QCoreApplication::processEvents();
                          return !progress.wasCanceled();
                      });
    progress.setValue(count);
}
