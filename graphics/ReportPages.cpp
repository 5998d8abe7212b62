/*
 * Prints composed pages through a single QPainter that stays open from the first page until
 * Finish. The page count tells whether the painter has been started.
 */
#include "graphics/ReportPages.h"

#include "graphics/QtCanvas.h"
#include "graphics/ReportPage.h"

#include <QPagedPaintDevice>

ReportPages::ReportPages(QPagedPaintDevice& device, float pixelsPerMm)
    : device_(device), pixelsPerMm_(pixelsPerMm) {}

bool ReportPages::AddPage(const ScoreSheet& sheet, const std::string& examineeNumber,
                          const std::string& examineeName) {
    return AddComposedPage([&](Canvas& canvas, int32_t width, int32_t height, float pixelsPerMm) {
        ComposeReportPage(canvas, width, height, pixelsPerMm, sheet, examineeNumber, examineeName);
    });
}

bool ReportPages::AddComposedPage(const PageComposer& compose) {
    // Beginning the painter already opens the first page, so newPage is called from the second on;
    // calling it for the first would leave a blank sheet.
    if (pages_ == 0) {
        if (!painter_.begin(&device_)) {
            return false;
        }
    } else if (!device_.newPage()) {
        return false;
    }
    ++pages_;
    // A new canvas per page starts from the default pen, brush and font.
    QtCanvas canvas(painter_);
    compose(canvas, device_.width(), device_.height(), pixelsPerMm_);
    return true;
}

bool ReportPages::Finish() {
    if (pages_ == 0) {
        return painter_.begin(&device_) && painter_.end();
    }
    return painter_.end();
}
