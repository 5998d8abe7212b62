#pragma once

#include "graphics/PdfTextRuns.h"
#include "graphics/ReportPages.h"
#include "graphics/pdf/PdfContent.h"
#include "graphics/pdf/PdfDocument.h"
#include "scoring/ScoreSheet.h"

#include <QString>

#include <map>
#include <string>

class QPageLayout;

// A PDF of report pages, written by our own PDF writer (PdfDocument, PdfCanvas) page by page to
// a sink: one page per examinee, whose ground (ComposeReportPage's, the same for every examinee
// of a table) is drawn once per table as a form that the pages share. The pages look as Qt's
// PDF engine draws them through QtCanvas. Write it through a sink that replaces the target
// file only when the document is whole (WriteAtomicallyInPieces).
class ReportPdf {
public:
    static constexpr int DotsPerInch = 600;

    // Landscape A4 pages at 600 dots per inch without margins, as `mirda-cli` writes them;
    // `title` and `creator` are the document's.
    ReportPdf(PdfSink sink, const QString& title, const QString& creator);

    // Pages of `layout` (its paint area, drawn at `dotsPerInch`), as a printer of that layout
    // and resolution prints them; pixelsPerMm is passed on to the sheets.
    ReportPdf(PdfSink sink, const QPageLayout& layout, int dotsPerInch, float pixelsPerMm,
              const QString& title, const QString& creator);

    // Draws the report page of one scored examinee (number and name CP932) on a page of its
    // own. Throws MirdaError when a font cannot be embedded, and what the sink throws.
    void AddPage(const ScoreSheet& sheet, const std::string& examineeNumber,
                 const std::string& examineeName);

    // Draws a page of its own with `compose` (see ReportPages::AddComposedPage).
    void AddComposedPage(const ReportPages::PageComposer& compose);

    int PageCount() const { return document_.PageCount(); }

    // Ends the document. No page may follow. Throws as AddPage does.
    void Finish() { document_.Finish(); }

private:
    int GroundOf(const ScoreSheet& sheet);
    int32_t PageWidth() const;
    int32_t PageHeight() const;

    PdfDocument document_;
    PdfTextRuns texts_;
    float pixelsPerMm_;
    PdfContent content_;
    std::map<std::string, int> grounds_; // form of each table's ground
};
