#pragma once

#include "graphics/Canvas.h"
#include "graphics/QtCanvasFont.h"

#include <QPoint>
#include <QRect>

#include <memory>

class QPainter;

// The canvas on a QPainter (screen images, printer pages, PDF): the one place that translates
// the canvas rules to Qt. A negative font height is the em size in pixels; text is placed at the
// baseline, y + ascent; right and bottom edges are exclusive, and so is a line's end point.
// Face names become the installed faces they stand for (InstalledFace). Fonts, their metrics
// and the width and glyphs of each text are kept per thread (QtCanvasFont): a text drawn again
// is neither converted nor shaped again, only drawn from its glyph runs.
class QtCanvas : public Canvas {
public:
    explicit QtCanvas(QPainter& painter);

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
    void MoveTo(int32_t x, int32_t y) override { current_ = QPoint(x, y); }
    void LineTo(int32_t x, int32_t y) override;
    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Polyline(const std::vector<CanvasPoint>& points) override;
    void TextOut(int32_t x, int32_t y, const std::string& text) override;
    int32_t TextWidth(const std::string& text) override;
    int32_t TextHeight(const std::string& text) override;

private:
    void ApplyPen();
    void ApplyBrush();
    bool PaintsSolidPixelPen(const QRect& pixels) const;
    void FillOutline(const QRect& area);
    QtCanvasFont& CurrentFont();

    QPainter& painter_;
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
    bool painterFontStale_ = true;
    QPoint current_;
};
