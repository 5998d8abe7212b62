#pragma once

#include "graphics/Canvas.h"
#include "graphics/QtCanvasFont.h"
#include "graphics/pdf/PdfContent.h"

#include <memory>

class PdfTextRuns;

// The canvas on a PDF content stream (report pages, summaries, print to file). It draws what
// QtCanvas draws on a PDF device, shape for shape: the same rectangles, lines, Bézier ellipses,
// strokes and glyphs at the same places, in device pixels; the text metrics are QtCanvas's own
// (the same QtCanvasFont), so a page lays out exactly as it does on screen and on the printer.
class PdfCanvas : public Canvas {
public:
    // Draws into `content`; texts are shaped and encoded by `texts`. Both must outlive the canvas.
    PdfCanvas(PdfContent& content, PdfTextRuns& texts);

    void SetPenColor(CanvasColor color) override { penColor_ = color; }
    void SetPenStyle(PenStyle style) override { penStyle_ = style; }
    void SetPenWidth(int32_t pixels) override { penWidth_ = pixels; }
    void SetBrushColor(CanvasColor color) override { brushColor_ = color; }
    void SetBrushStyle(BrushStyle style) override { brushStyle_ = style; }
    void SetFontName(const std::string& faceName) override;
    void SetFontHeight(int32_t height) override;
    void SetFontPitch(FontPitch pitch) override;
    void SetFontColor(CanvasColor color) override { fontColor_ = color; }

    void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void MoveTo(int32_t x, int32_t y) override {
        currentX_ = x;
        currentY_ = y;
    }
    void LineTo(int32_t x, int32_t y) override;
    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Polyline(const std::vector<CanvasPoint>& points) override;
    void TextOut(int32_t x, int32_t y, const std::string& text) override;
    int32_t TextWidth(const std::string& text) override;
    int32_t TextHeight(const std::string& text) override;

private:
    PdfStroke Stroke() const;
    const std::shared_ptr<QtCanvasFont>& CurrentFont();

    PdfContent& content_;
    PdfTextRuns& texts_;
    CanvasColor penColor_ = Colors::Black;
    PenStyle penStyle_ = PenStyle::Solid;
    int32_t penWidth_ = 1;
    CanvasColor brushColor_ = Colors::White;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    std::string fontName_;
    int32_t fontHeight_ = -12;
    FontPitch fontPitch_ = FontPitch::Default;
    CanvasColor fontColor_ = Colors::Black;
    std::shared_ptr<QtCanvasFont> font_;
    bool fontStale_ = true;
    int32_t currentX_ = 0;
    int32_t currentY_ = 0;
    std::vector<int32_t> points_;
};
