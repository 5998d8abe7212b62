#pragma once

#include "scoring/ScoreSheet.h"

#include <QPainter>

#include <cstdint>
#include <functional>
#include <string>

class Canvas;

class QPagedPaintDevice;

// Report pages, one per examinee, on a paged device (a printer, a PDF writer). Each page is
// composed by ComposeReportPage on the device's whole paint area (for a printer: its printable
// area), after the device's orientation and page size have been set.
class ReportPages {
public:
    // `device` must outlive the pages; pixelsPerMm is passed on to the sheets.
    ReportPages(QPagedPaintDevice& device, float pixelsPerMm);

    // Draws the report page of one scored examinee (number and name CP932) on a page of its own,
    // starting the document with the first. Returns false when the device refused the document
    // or a new page.
    bool AddPage(const ScoreSheet& sheet, const std::string& examineeNumber,
                 const std::string& examineeName);

    // Draws a page of its own with `compose`, which receives the canvas, the page's width and
    // height in device pixels and the pixels per millimetre; returns false as AddPage does.
    using PageComposer = std::function<void(Canvas&, int32_t, int32_t, float)>;
    bool AddComposedPage(const PageComposer& compose);

    int PageCount() const { return pages_; }

    // Ends the document (an empty one when no page was added); returns false when it could not
    // be written. No page may follow.
    bool Finish();

private:
    QPagedPaintDevice& device_;
    float pixelsPerMm_;
    QPainter painter_;
    int pages_ = 0;
};
