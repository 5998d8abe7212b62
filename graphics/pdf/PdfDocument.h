#pragma once

#include "graphics/pdf/PdfCidFont.h"
#include "graphics/pdf/PdfContent.h"
#include "graphics/pdf/PdfFile.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// The pages of a document: their size, and where the device pixels that the pages are drawn in
// lie on them.
struct PdfPageFormat {
    double WidthPoints = 0;
    double HeightPoints = 0;
    double PointsPerPixel = 1; // 72 divided by the device's dots per inch
    double PaintLeft = 0;      // the painted area's corner, in pixels from the page's upper left
    double PaintTop = 0;
    double PaintWidth = 0; // its size in pixels
    double PaintHeight = 0;
};

// What the document says of itself (UTF-16).
struct PdfDocumentInfo {
    std::u16string Title;
    std::u16string Creator;
};

// A PDF document written page by page: each page, and each form XObject (a drawing that pages
// share), goes to the file as soon as it is added, so the document's size never weighs on
// memory; the fonts, the page tree and the cross-reference table follow at the end. Contents
// are drawn in the device pixels of the page format, y downwards.
class PdfDocument {
public:
    PdfDocument(PdfSink sink, const PdfPageFormat& format, const PdfDocumentInfo& info);

    const PdfPageFormat& Format() const { return format_; }

    // The document's font for the TrueType family `family` (UTF-8), found through fontconfig on
    // its first use. `headTable` is the font's "head" table as the program that shaped the text
    // read it: a file whose table differs is not the font of the glyphs and is refused. Throws
    // MirdaError when no file of the font is found.
    PdfCidFont& Font(const std::string& family, const std::string& headTable);

    // Writes `content` as a form XObject covering the paint area; returns the number that
    // PdfContent::PaintForm takes.
    int AddForm(const PdfContent& content);
    // Writes `content` as the next page.
    void AddPage(const PdfContent& content);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    uint64_t Size() const { return file_.Size(); }

    // Writes the fonts, the resources, the page tree, the catalogue and the cross-reference
    // table. Nothing may be added after.
    void Finish();

private:
    std::string ResourcesOf(bool withForms) const;

    PdfFile file_;
    PdfPageFormat format_;
    PdfDocumentInfo info_;
    std::string pagePrologue_;
    int pageTree_;
    int pageResources_;
    int formResources_;
    int graphicsState_;
    std::map<std::string, std::unique_ptr<PdfCidFont>> fonts_;
    std::vector<int> forms_;
    std::vector<int> pages_;
};
