#include "shell/printing/PrintOutputFile.h"

#include "datafile/io/AtomicFile.h"
#include "graphics/QtBoundary.h"
#include "shell/services/AppTexts.h"
#include "shell/services/ErrorReport.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryFile>

PrintOutputFile::PrintOutputFile(QPrinter& printer) : printer_(printer) {
    if (printer_.outputFormat() != QPrinter::PdfFormat || printer_.outputFileName().isEmpty()) {
        return;
    }
    target_ = printer_.outputFileName();
    QTemporaryFile reserved(QFileInfo(target_).absolutePath() +
                            QStringLiteral("/.mirda-print-XXXXXX.pdf"));
    reserved.setAutoRemove(false);
    if (!reserved.open()) {
        target_.clear(); // the printer's own error report will tell
        return;
    }
    temporary_ = reserved.fileName();
    printer_.setOutputFileName(temporary_);
}

PrintOutputFile::~PrintOutputFile() {
    if (target_.isEmpty()) {
        return;
    }
    QFile::remove(temporary_);
    printer_.setOutputFileName(target_);
}

void PrintOutputFile::Commit() {
    if (target_.isEmpty()) {
        return;
    }
    QFile document(temporary_);
    if (!document.open(QIODevice::ReadOnly)) {
        throw AppError(AppTexts::CannotFinishPrinting());
    }
    const QByteArray bytes = document.readAll();
    WriteFileAtomically(QStringToPath(target_), bytes.toStdString());
}
