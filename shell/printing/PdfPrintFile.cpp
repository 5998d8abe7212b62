#include "shell/printing/PdfPrintFile.h"

#include "datafile/io/AtomicFile.h"
#include "graphics/QtBoundary.h"
#include "graphics/ReportPdf.h"

#include <QCoreApplication>
#include <QPrinter>

bool PrintsToPdfFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

void WritePrinterPdf(const QPrinter& printer, float pixelsPerMm,
                     const std::function<void(ReportPdf& pdf)>& draw) {
    const QString creator =
        printer.creator().isEmpty() ? QCoreApplication::applicationName() : printer.creator();
    WriteAtomicallyInPieces(QStringToPath(printer.outputFileName()), [&](const ByteSink& write) {
        ReportPdf pdf(write, printer.pageLayout(), printer.resolution(), pixelsPerMm,
                      printer.docName(), creator);
        draw(pdf);
        pdf.Finish();
    });
}
