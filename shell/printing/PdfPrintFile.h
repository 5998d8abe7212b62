#pragma once

#include <functional>

class QPrinter;
class ReportPdf;

// Print to file: a printer set to write a PDF file has the file written by our PDF writer
// (ReportPdf), not by Qt's PDF engine, page by page into a temporary file beside the target
// that takes the target's place only when the document is whole. Paper stays with Qt.

// Whether `printer` prints into a PDF file rather than on paper.
bool PrintsToPdfFile(const QPrinter& printer);

// Writes the PDF file that `printer` names: pages of the printer's page layout, orientation and
// resolution, drawn by `draw` into the document, which is titled with the printer's document
// name. An exception from `draw` leaves any previous file whole and nothing behind. Throws
// MirdaError when the file cannot be written.
void WritePrinterPdf(const QPrinter& printer, float pixelsPerMm,
                     const std::function<void(ReportPdf& pdf)>& draw);
