/*
 * Runs command-line PDF tools on a document held in memory and turns their output into values a
 * test can compare. Each public function that takes a PDF makes its own temporary folder and hands
 * it to RunTool, which writes the document there, runs the tool and returns its standard output.
 * Results that a tool writes as files must be read before the function returns, because the folder
 * is deleted with its QTemporaryDir. ComparePages stands apart and works on two images already in
 * memory.
 */
#include "PdfTools.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Writes `pdf` into `folder` and runs `tool` with `arguments` (where "%PDF%" is the file's path);
// returns its standard output, or fails the test when the tool cannot run.
QByteArray RunTool(const QTemporaryDir& folder, const QByteArray& pdf, const QString& tool,
                   QStringList arguments, int* exitCode = nullptr) {
    const QString path = folder.filePath(QStringLiteral("document.pdf"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size());
    file.close();
    // The placeholder is replaced after the file is written, since callers do not know the path.
    arguments.replaceInStrings(QStringLiteral("%PDF%"), path);
    QProcess process;
    process.start(tool, arguments);
    // waitForFinished also returns false when the program could not be started, so a missing tool,
    // a run of over two minutes and a crash all end here.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << tool.toStdString()
                      << " did not run: install poppler-utils and qpdf (tools/install-deps.sh)";
        return {};
    }
    // A caller that passes exitCode judges the result itself; for the others a non-zero code fails
    // the test, though the output is still returned.
    if (exitCode != nullptr) {
        *exitCode = process.exitCode();
    } else {
        EXPECT_EQ(process.exitCode(), 0)
            << tool.toStdString() << ": " << process.readAllStandardError().toStdString();
    }
    return process.readAllStandardOutput();
}

} // namespace

std::vector<QImage> RasterisedPages(const QByteArray& pdf, int dotsPerInch) {
    QTemporaryDir folder;
    RunTool(folder, pdf, QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-png"),
             QStringLiteral("%PDF%"), folder.filePath(QStringLiteral("page"))});
    // pdftoppm pads page numbers with zeros to one width, so sorting by name gives page order.
    QStringList names =
        QDir(folder.path()).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name);
    std::vector<QImage> pages;
    for (const QString& name : names) {
        // One common format lets pages be compared whatever colour type their PNG had.
        pages.push_back(QImage(folder.filePath(name)).convertToFormat(QImage::Format_RGB32));
    }
    return pages;
}

QByteArray UncompressedPdf(const QByteArray& pdf) {
    QTemporaryDir folder;
    RunTool(folder, pdf, QStringLiteral("qpdf"),
            {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"),
             QStringLiteral("%PDF%"), folder.filePath(QStringLiteral("plain.pdf"))});
    // qpdf writes its result to a file here, so RunTool's return value is not used.
    QFile plain(folder.filePath(QStringLiteral("plain.pdf")));
    EXPECT_TRUE(plain.open(QIODevice::ReadOnly));
    return plain.readAll();
}

QStringList PdfWords(const QByteArray& pdf) {
    QTemporaryDir folder;
    // The final "-" makes pdftotext write to standard output instead of a file beside the PDF.
    const QByteArray text = RunTool(folder, pdf, QStringLiteral("pdftotext"),
                                    {QStringLiteral("%PDF%"), QStringLiteral("-")});
    return QString::fromUtf8(text).split(QRegularExpression(QStringLiteral("\\s+")),
                                         Qt::SkipEmptyParts);
}

QpdfCheck CheckWithQpdf(const QByteArray& pdf) {
    QTemporaryDir folder;
    // RunTool leaves this untouched when the tool did not run, so -1 makes the file count as not
    // sound.
    int exitCode = -1;
    const QByteArray output =
        RunTool(folder, pdf, QStringLiteral("qpdf"),
                {QStringLiteral("--check"), QStringLiteral("%PDF%")}, &exitCode);
    // qpdf exits with 3 when it has only warnings, so a file with warnings is not sound either.
    return QpdfCheck{exitCode == 0, QString::fromUtf8(output)};
}

std::vector<PdfFontRow> PdfFonts(const QByteArray& pdf) {
    QTemporaryDir folder;
    const QStringList lines = QString::fromUtf8(RunTool(folder, pdf, QStringLiteral("pdffonts"),
                                                        {QStringLiteral("%PDF%")}))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    std::vector<PdfFontRow> rows;
    // Two heading lines; then name, type words, encoding, emb, sub, uni, object number, 0.
    for (qsizetype k = 2; k < lines.size(); ++k) {
        const QStringList fields = lines[k].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Six fields keep n - 5 at 1 or more, clear of the name in field 0; shorter lines are
        // skipped.
        if (fields.size() >= 6) {
            const qsizetype n = fields.size();
            // The flags are counted from the right because the type may be several words. In "F
            // CID TrueType Identity-H yes yes no 12 0", n is 9 and the flags are fields 4, 5 and
            // 6.
            rows.push_back(PdfFontRow{fields[0], fields[n - 5] == QLatin1String("yes"),
                                      fields[n - 4] == QLatin1String("yes"),
                                      fields[n - 3] == QLatin1String("yes")});
        }
    }
    return rows;
}

PageDifference ComparePages(const QImage& reference, const QImage& page) {
    PageDifference difference;
    if (reference.size() != page.size()) {
        // Pages of different size cannot be compared by pixel; -1 keeps them from passing as equal
        // where a test expects 0.
        difference.DifferingPixels = difference.DifferingAwayFromEdges = -1;
        return difference;
    }
    const auto channelGap = [](QRgb a, QRgb b) {
        // The gap is the largest of the three channel differences, with alpha ignored: (10, 20,
        // 30) against (12, 20, 25) gives 5.
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                         std::abs(qBlue(a) - qBlue(b))});
    };
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb expected = reference.pixel(x, y);
            const int gap = channelGap(expected, page.pixel(x, y));
            if (gap == 0) {
                continue;
            }
            ++difference.DifferingPixels;
            difference.LargestDifference = std::max(difference.LargestDifference, gap);
            bool uniform = true;
            for (int dy = -1; dy <= 1 && uniform; ++dy) {
                for (int dx = -1; dx <= 1 && uniform; ++dx) {
                    const QPoint near(x + dx, y + dy);
                    // Neighbours outside the page count as matching, so a corner pixel is judged
                    // by the three neighbours it has.
                    uniform = !reference.rect().contains(near) || reference.pixel(near) == expected;
                }
            }
            // The increment runs only for uniform pixels, and its old value is 0 just once, so the
            // position kept is the first in row order.
            if (uniform && difference.DifferingAwayFromEdges++ == 0) {
                difference.FirstAwayFromEdges = QStringLiteral("%1,%2").arg(x).arg(y);
            }
        }
    }
    return difference;
}
