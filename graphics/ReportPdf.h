#pragma once

#include "graphics/ReportPages.h"
#include "scoring/ScoreSheet.h"

#include <QPdfWriter>

#include <string>

class QIODevice;

// A PDF of report pages, one landscape A4 page at 600 dots per inch per examinee, written to an
// open device (a QSaveFile, so that a failed run leaves any previous file whole).
class ReportPdf {
public:
    static constexpr int DotsPerInch = 600;

    // Starts the document on `device`, which must be open for writing; `title` is UTF-8.
    ReportPdf(QIODevice& device, const QString& title);

    // Draws the report page of one scored examinee (number and name CP932) on a page of its own.
    // Returns false when the document could not be started.
    bool AddPage(const ScoreSheet& sheet, const std::string& examineeNumber,
                 const std::string& examineeName) {
        return pages_.AddPage(sheet, examineeNumber, examineeName);
    }

    // Draws a page of its own with `compose` (see ReportPages::AddComposedPage).
    bool AddComposedPage(const ReportPages::PageComposer& compose) {
        return pages_.AddComposedPage(compose);
    }

    // Ends the document; returns false when it could not be written. No page may follow.
    bool Finish() { return pages_.Finish(); }

private:
    QPdfWriter writer_;
    ReportPages pages_;
};
