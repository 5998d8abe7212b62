#include "shell/printing/ClassReports.h"

#include "datafile/class/ExamineeScorer.h"
#include "graphics/ReportPage.h"
#include "graphics/ReportPages.h"
#include "graphics/ReportPdf.h"
#include "shell/printing/PdfPrintFile.h"
#include "shell/services/AppTexts.h"
#include "shell/services/ErrorReport.h"

#include <QPrinter>

namespace {

// Adds the page of one scored examinee (number and name CP932).
using PageAdder = std::function<void(const ScoreSheet& sheet, const ExamineeRecord& examinee)>;

// Scores every examinee and adds its page, asking `goOn` before each with the number of pages
// done; false when `goOn` stopped the run.
bool DrawPages(LineSpan examineeLines, const DataSearch& tableFolders,
               const std::function<bool(int)>& goOn, const PageAdder& addPage) {
    ExamineeScorer scorer(std::nullopt, TableItemsUsed(examineeLines), tableFolders);
    int done = 0;
    for (std::string_view line : examineeLines) {
        if (!goOn(done)) {
            return false;
        }
        const ExamineeRecord examinee = ReadExamineeLine(line);
        addPage(scorer.Score(examinee), examinee);
        ++done;
    }
    return true;
}

// Ends a job that was started and stopped part way. A printer may still print the pages done,
// as Qt cannot withdraw a job.
void AbortJob(QPrinter& printer, ReportPages& pages) {
    if (pages.PageCount() > 0) {
        printer.abort();
        pages.Finish();
    }
}

std::optional<int> PrintOnPaper(QPrinter& printer, float pixelsPerMm, LineSpan examineeLines,
                                const DataSearch& tableFolders,
                                const std::function<bool(int)>& goOn) {
    ReportPages pages(printer, pixelsPerMm);
    bool complete = false;
    try {
        complete = DrawPages(examineeLines, tableFolders, goOn,
                             [&](const ScoreSheet& sheet, const ExamineeRecord& examinee) {
                                 if (!pages.AddPage(sheet, examinee.Number, examinee.Name)) {
                                     throw AppError(AppTexts::CannotStartPrinting());
                                 }
                             });
    } catch (...) {
        AbortJob(printer, pages);
        throw;
    }
    if (!complete) {
        AbortJob(printer, pages);
        return std::nullopt;
    }
    if (!pages.Finish()) {
        throw AppError(AppTexts::CannotFinishPrinting());
    }
    return pages.PageCount();
}

// Thrown through the file writer when the job is stopped, so that it leaves no file.
struct JobStopped {};

std::optional<int> PrintIntoPdfFile(const QPrinter& printer, float pixelsPerMm,
                                    LineSpan examineeLines, const DataSearch& tableFolders,
                                    const std::function<bool(int)>& goOn) {
    int pages = 0;
    try {
        WritePrinterPdf(printer, pixelsPerMm, [&](ReportPdf& pdf) {
            const bool complete =
                DrawPages(examineeLines, tableFolders, goOn,
                          [&pdf](const ScoreSheet& sheet, const ExamineeRecord& examinee) {
                              pdf.AddPage(sheet, examinee.Number, examinee.Name);
                          });
            if (!complete) {
                throw JobStopped{};
            }
            pages = pdf.PageCount();
        });
    } catch (const JobStopped&) {
        return std::nullopt;
    }
    return pages;
}

} // namespace

std::optional<int> PrintClassReports(QPrinter& printer, float pixelsPerMm, LineSpan examineeLines,
                                     const DataSearch& tableFolders,
                                     const std::function<bool(int)>& goOn) {
    if (PrintsToPdfFile(printer)) {
        return PrintIntoPdfFile(printer, pixelsPerMm, examineeLines, tableFolders, goOn);
    }
    return PrintOnPaper(printer, pixelsPerMm, examineeLines, tableFolders, goOn);
}

ClassReportPages::ClassReportPages(LineSpan examineeLines, DataSearch tableFolders)
    : lines_(examineeLines), tableFolders_(std::move(tableFolders)) {}

ClassReportPages::~ClassReportPages() = default;

// Going back starts again from the first examinee; going on scores only the ones between.
void ClassReportPages::ScoreUpTo(int page) {
    if (page < scored_ || !scorer_) {
        scorer_ =
            std::make_unique<ExamineeScorer>(std::nullopt, TableItemsUsed(lines_), tableFolders_);
        scored_ = -1;
    }
    while (scored_ < page) {
        const int next = scored_ + 1;
        ExamineeRecord examinee = ReadExamineeLine(lines_[static_cast<size_t>(next)]);
        sheet_ = scorer_->Score(examinee);
        examinee_ = std::move(examinee);
        scored_ = next;
    }
}

void ClassReportPages::ScoreAll() {
    ScoreUpTo(Count() - 1);
}

void ClassReportPages::Compose(int page, Canvas& canvas, int32_t width, int32_t height,
                               float pixelsPerMm) {
    ScoreUpTo(page);
    ComposeReportPage(canvas, width, height, pixelsPerMm, sheet_, examinee_.Number, examinee_.Name);
}
