#include "graphics/ReportPdf.h"

#include "graphics/GraphContext.h"

#include <QPageLayout>
#include <QPageSize>

ReportPdf::ReportPdf(QIODevice& device, const QString& title)
    : writer_(&device), pages_(writer_, PixelsPerMm(DotsPerInch)) {
    writer_.setTitle(title);
    writer_.setCreator(QStringLiteral("mirda-cli"));
    writer_.setResolution(DotsPerInch);
    writer_.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
}
