#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

// The PDF tools of poppler-utils and qpdf, run on a PDF in memory, for the tests that hold our
// PDF writer to what Qt's PDF engine draws. A tool that is missing fails the test that needs it
// (tools/install-deps.sh installs them).

// Each page rasterised by pdftoppm at `dotsPerInch`, in RGB.
std::vector<QImage> RasterisedPages(const QByteArray& pdf, int dotsPerInch);

// The document rewritten by qpdf with every stream uncompressed, to read its contents.
QByteArray UncompressedPdf(const QByteArray& pdf);

// The words pdftotext reads from the document, in its reading order.
QStringList PdfWords(const QByteArray& pdf);

// What `qpdf --check` says, and whether it found the file sound.
struct QpdfCheck {
    bool Sound = false;
    QString Output;
};
QpdfCheck CheckWithQpdf(const QByteArray& pdf);

// The rows of pdffonts: name, type, encoding, embedded, subset, unicode map.
struct PdfFontRow {
    QString Name;
    bool Embedded = false;
    bool Subset = false;
    bool UnicodeMap = false;
};
std::vector<PdfFontRow> PdfFonts(const QByteArray& pdf);

// How far two renderings of a page lie apart: differing pixels, the largest difference of a
// channel, and the pixels that differ where the reference is of one colour all round (3 x 3),
// i.e. away from any edge that anti-aliasing could shade differently.
struct PageDifference {
    int DifferingPixels = 0;
    int LargestDifference = 0;
    int DifferingAwayFromEdges = 0;
    QString FirstAwayFromEdges; // "x,y" of the first such pixel
};
PageDifference ComparePages(const QImage& reference, const QImage& page);
