#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>

// What the tests read back from a PDF that Qt wrote: its pages, their size and its title.
struct PdfFacts {
    int Pages = 0;
    QSizeF FirstPageSize; // points, from the first page's media box
    QString Title;        // the document information's title
};

// Reads the facts of a PDF file; an unreadable file gives zero pages.
PdfFacts ReadPdfFacts(const QString& path);

// The text of a PDF file as pdftotext reads it, pages separated by form feeds; empty when it
// cannot be read.
QString ReadPdfText(const QString& path);
