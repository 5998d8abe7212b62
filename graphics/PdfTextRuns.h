#pragma once

#include "graphics/QtCanvasFont.h"

#include <QImage>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class PdfCidFont;
class PdfDocument;

// The PDF text of each canvas text: Qt shapes the text (QtCanvasFont, as the screen and the
// printer get it), and its glyphs and their positions become the CIDs of the document's fonts
// and a show string that puts every glyph where Qt put it. Each text is encoded once per font.
class PdfTextRuns {
public:
    // One show operation: in font resource /F<Font> of Size pixels, the first glyph's origin at
    // (X, Y) from the text's baseline origin; Show is what TJ or Tj takes.
    struct Run {
        int Font = 0;
        double Size = 0;
        double X = 0;
        double Y = 0;
        std::string Show;
    };

    // Texts for `document`, measured as on a device of `dotsPerInch`.
    PdfTextRuns(PdfDocument& document, int dotsPerInch);

    // The device whose resolution the canvas fonts are made for.
    const QPaintDevice& Device() const { return device_; }

    // The runs of a CP932 text in `font`. Throws MirdaError when a font cannot be embedded.
    const std::vector<Run>& RunsOf(const std::shared_ptr<QtCanvasFont>& font,
                                   const std::string& cp932);

private:
    struct FontTexts {
        std::shared_ptr<QtCanvasFont> Font;
        std::unordered_map<std::string, std::vector<Run>> Texts;
    };
    std::vector<Run> Encode(QtCanvasFont& font, const std::string& cp932);
    PdfCidFont& FontOf(const QRawFont& raw);

    PdfDocument& document_;
    QImage device_;
    std::unordered_map<const QtCanvasFont*, FontTexts> fonts_;
    std::unordered_map<std::string, PdfCidFont*> pdfFonts_;
};
