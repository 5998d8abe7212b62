#pragma once

#include "datafile/format/ExamineeLine.h"
#include "datafile/settings/DataFolders.h"
#include "scoring/ScoreSheet.h"
#include "text/LineSpan.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Canvas;
class ExamineeScorer;
class QPrinter;

// Report pages of a whole testing occasion, in one print job: every examinee line of a working
// file, in file order, scored on a sheet of its own (the window's sheet is never touched) with
// the table that the examinee's 換算表 chooses from `tableFolders`, as `mirda-cli report` scores
// them, each page composed on the printer's printable area. Before each examinee `goOn(done)`
// is asked with the number of pages done so far; when it answers false the job is aborted (a
// PDF file being printed is then left as it was: see PdfPrintFile).
// Returns the number of pages of the finished job, or nothing when it was aborted. Throws
// MirdaError, after aborting the job, when a table cannot be loaded or the printer refuses the
// job or a page.
std::optional<int> PrintClassReports(QPrinter& printer, float pixelsPerMm, LineSpan examineeLines,
                                     const DataSearch& tableFolders,
                                     const std::function<bool(int)>& goOn);

// The same report pages one at a time, for the preview of the whole class: page k is the
// examinee of line k, scored as PrintClassReports scores it (the examinees before it in file
// order scored first, as their tables leave cells for the next). The lines must outlive this.
class ClassReportPages {
public:
    ClassReportPages(LineSpan examineeLines, DataSearch tableFolders);
    ~ClassReportPages();
    ClassReportPages(const ClassReportPages&) = delete;
    ClassReportPages& operator=(const ClassReportPages&) = delete;

    int Count() const { return static_cast<int>(lines_.size()); }
    // Scores every page once, so that a table that cannot be loaded is reported before any page
    // is shown. Throws the table loader's MirdaError.
    void ScoreAll();
    // Draws page `page` (0-based, below Count) on a canvas of width x height device pixels.
    // Throws the table loader's MirdaError when a table cannot be loaded.
    void Compose(int page, Canvas& canvas, int32_t width, int32_t height, float pixelsPerMm);

private:
    void ScoreUpTo(int page);

    LineSpan lines_;
    DataSearch tableFolders_;
    std::unique_ptr<ExamineeScorer> scorer_;
    int scored_ = -1; // the line whose examinee sheet_ and examinee_ hold
    ScoreSheet sheet_;
    ExamineeRecord examinee_;
};
