#include "ReportPdf.h"

#include "QtCanvas.h"
#include "ReportPage.h"

#include <QPageLayout>
#include <QPageSize>

ReportPdf::ReportPdf(QIODevice& device, const QString& title) : writer_(&device) {
    writer_.setTitle(title);
    writer_.setCreator(QStringLiteral("mirda-cli"));
    writer_.setResolution(DotsPerInch);
    writer_.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
}

bool ReportPdf::AddPage(const ScoreSheet& sheet, const std::string& examineeNumber,
                        const std::string& examineeName) {
    if (pages_ == 0) {
        if (!painter_.begin(&writer_)) {
            return false;
        }
    } else if (!writer_.newPage()) {
        return false;
    }
    ++pages_;
    QtCanvas canvas(painter_);
    ComposeReportPage(canvas, writer_.width(), writer_.height(),
                      static_cast<float>(DotsPerInch / 25.4), sheet, examineeNumber, examineeName);
    return true;
}

bool ReportPdf::Finish() {
    if (pages_ == 0) {
        return painter_.begin(&writer_) && painter_.end();
    }
    return painter_.end();
}
