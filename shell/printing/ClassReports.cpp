#include "shell/printing/ClassReports.h"

#include "datafile/class/ExamineeScorer.h"
#include "graphics/ReportPage.h"
#include "graphics/ReportPages.h"
#include "shell/printing/PrintOutputFile.h"
#include "shell/services/AppTexts.h"
#include "shell/services/ErrorReport.h"

#include <QPrinter>

namespace {

// Draws the pages; false when `goOn` stopped the run.
bool DrawPages(ReportPages& pages, const std::vector<std::string>& examineeLines,
               const DataSearch& tableFolders, const std::function<bool(int)>& goOn) {
    ExamineeScorer scorer(std::nullopt, TableItemsUsed(examineeLines), tableFolders);
    for (const std::string& line : examineeLines) {
        if (!goOn(pages.PageCount())) {
            return false;
        }
        const ExamineeRecord examinee = ReadExamineeLine(line);
        const ScoreSheet& sheet = scorer.Score(examinee);
        if (!pages.AddPage(sheet, examinee.Number, examinee.Name)) {
            throw AppError(AppTexts::CannotStartPrinting());
        }
    }
    return true;
}

// Ends a job that was started and stopped part way. A document on file is then removed by
// PrintOutputFile; a printer may still print the pages done, as Qt cannot withdraw a job.
void AbortJob(QPrinter& printer, ReportPages& pages) {
    if (pages.PageCount() > 0) {
        printer.abort();
        pages.Finish();
    }
}

} // namespace

std::optional<int> PrintClassReports(QPrinter& printer, float pixelsPerMm,
                                     const std::vector<std::string>& examineeLines,
                                     const DataSearch& tableFolders,
                                     const std::function<bool(int)>& goOn) {
    PrintOutputFile output(printer);
    ReportPages pages(printer, pixelsPerMm);
    bool complete = false;
    try {
        complete = DrawPages(pages, examineeLines, tableFolders, goOn);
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
    output.Commit();
    return pages.PageCount();
}

ClassReportPages::ClassReportPages(const std::vector<std::string>& examineeLines,
                                   DataSearch tableFolders)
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
