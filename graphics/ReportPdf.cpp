/*
 * Builds a PDF in which each page is a shared ground form with one examinee's marks over it.
 * AddPage gets the form from GroundOf, which draws it on first need and then finds it by key.
 * Forms and pages are both composed in the one content_ buffer, which is cleared before each use,
 * and they share texts_.
 */
#include "graphics/ReportPdf.h"

#include "graphics/GraphContext.h"
#include "graphics/PdfCanvas.h"
#include "graphics/ReportPage.h"

#include <QPageLayout>
#include <QPageSize>

namespace {

// The page as Qt's PDF engine places a page of `layout` drawn at `dotsPerInch`.
PdfPageFormat FormatOf(const QPageLayout& layout, int dotsPerInch) {
    const QRect page = layout.fullRectPoints();
    const QRect paint = layout.paintRectPixels(dotsPerInch);
    PdfPageFormat format;
    format.WidthPoints = page.width();
    format.HeightPoints = page.height();
    // A point is 1/72 inch, so at 600 dots per inch a pixel is 0.12 points.
    format.PointsPerPixel = 72.0 / dotsPerInch;
    format.PaintLeft = paint.left();
    format.PaintTop = paint.top();
    format.PaintWidth = paint.width();
    format.PaintHeight = paint.height();
    return format;
}

PdfDocumentInfo InfoOf(const QString& title, const QString& creator) {
    return PdfDocumentInfo{title.toStdU16String(), creator.toStdU16String()};
}

QPageLayout LandscapeA4() {
    // Zero margins make the paint area the whole page, so width and height in pixels cover the
    // full sheet.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0));
}

} // namespace

ReportPdf::ReportPdf(PdfSink sink, const QString& title, const QString& creator)
    : ReportPdf(std::move(sink), LandscapeA4(), DotsPerInch, PixelsPerMm(DotsPerInch), title,
                creator) {}

ReportPdf::ReportPdf(PdfSink sink, const QPageLayout& layout, int dotsPerInch, float pixelsPerMm,
                     const QString& title, const QString& creator)
    : document_(std::move(sink), FormatOf(layout, dotsPerInch), InfoOf(title, creator)),
      texts_(document_, dotsPerInch), pixelsPerMm_(pixelsPerMm) {}

int32_t ReportPdf::PageWidth() const {
    return static_cast<int32_t>(document_.Format().PaintWidth);
}

int32_t ReportPdf::PageHeight() const {
    return static_cast<int32_t>(document_.Format().PaintHeight);
}

int ReportPdf::GroundOf(const ScoreSheet& sheet) {
    std::string key = GroupTableGroundKey(sheet);
    const auto found = grounds_.find(key);
    if (found != grounds_.end()) {
        return found->second;
    }
    content_.Clear();
    PdfCanvas canvas(content_, texts_);
    // Number and name stay empty because the form is reused for other examinees; anything personal
    // drawn here would show on their pages too.
    ComposeReportPage(canvas, PageWidth(), PageHeight(), pixelsPerMm_, sheet, {}, {},
                      GraphParts::Ground);
    const int form = document_.AddForm(content_);
    grounds_.emplace(std::move(key), form);
    return form;
}

void ReportPdf::AddPage(const ScoreSheet& sheet, const std::string& examineeNumber,
                        const std::string& examineeName) {
    // Must come before content_ is cleared and filled for the page, since a ground not yet known
    // is drawn in that same buffer.
    const int ground = GroundOf(sheet);
    content_.Clear();
    // Painted first, so that the marks lie on top of the ground.
    content_.PaintForm(ground);
    PdfCanvas canvas(content_, texts_);
    ComposeReportPage(canvas, PageWidth(), PageHeight(), pixelsPerMm_, sheet, examineeNumber,
                      examineeName, GraphParts::Marks);
    document_.AddPage(content_);
}

void ReportPdf::AddComposedPage(const ReportPages::PageComposer& compose) {
    content_.Clear();
    PdfCanvas canvas(content_, texts_);
    compose(canvas, PageWidth(), PageHeight(), pixelsPerMm_);
    document_.AddPage(content_);
}
