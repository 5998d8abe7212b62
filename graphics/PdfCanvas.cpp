/*
 * Turns canvas calls into PDF content operations. The setters only record pen, brush and font,
 * which a drawing call reads when it runs, so a change affects later shapes alone. Rectangles and
 * ellipses pass through AreaOf, which orders the corners and counts the pixels; texts take their
 * metrics from CurrentFont and their glyph runs from texts_. MoveTo and LineTo share the current
 * point, which the other shapes leave alone.
 */
#include "graphics/PdfCanvas.h"

#include "graphics/PdfTextRuns.h"

#include <algorithm>
#include <cstdlib>

namespace {

PdfColor ToPdf(CanvasColor color) {
    return PdfColor{color.Red, color.Green, color.Blue};
}

// The pixels x1 <= x < x2, y1 <= y < y2 of two corners given in any order, as QtCanvas takes them.
struct PixelArea {
    int64_t Left = 0;
    int64_t Top = 0;
    int64_t Width = 0;
    int64_t Height = 0;
    bool Empty() const { return Width <= 0 || Height <= 0; }
    // A shrink of 1 gives the distance between the centres of the outer pixels: an area 10 wide
    // yields 9.
    PdfBox Box(int64_t shrink = 0) const {
        return PdfBox{static_cast<double>(Left), static_cast<double>(Top),
                      static_cast<double>(Width - shrink), static_cast<double>(Height - shrink)};
    }
};

// Corners 10 and 4 give Left 4 and Width 6. The subtraction is done in 64 bits because two 32-bit
// corners can lie further apart than 32 bits hold; the result is then capped.
PixelArea AreaOf(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return PixelArea{std::min(x1, x2), std::min(y1, y2),
                     std::min<int64_t>(std::llabs(static_cast<int64_t>(x2) - x1), INT32_MAX),
                     std::min<int64_t>(std::llabs(static_cast<int64_t>(y2) - y1), INT32_MAX)};
}

} // namespace

PdfCanvas::PdfCanvas(PdfContent& content, PdfTextRuns& texts) : content_(content), texts_(texts) {}

void PdfCanvas::SetFontName(const std::string& faceName) {
    // Setting the value already in force keeps the current font.
    if (faceName != fontName_) {
        fontName_ = faceName;
        fontStale_ = true;
    }
}

void PdfCanvas::SetFontHeight(int32_t height) {
    if (height != fontHeight_) {
        fontHeight_ = height;
        fontStale_ = true;
    }
}

void PdfCanvas::SetFontPitch(FontPitch pitch) {
    if (pitch != fontPitch_) {
        fontPitch_ = pitch;
        fontStale_ = true;
    }
}

// Looks the font up only when a text is drawn or measured, so changing name, height and pitch
// together costs one lookup.
const std::shared_ptr<QtCanvasFont>& PdfCanvas::CurrentFont() {
    if (fontStale_) {
        font_ = QtCanvasFont::For(fontName_, fontHeight_, fontPitch_ == FontPitch::Fixed,
                                  texts_.Device());
        fontStale_ = false;
    }
    return font_;
}

// The pen as QtCanvas sets it on a QPainter: at least one pixel wide, flat ends and mitred
// corners at one pixel, round ones when wider.
PdfStroke PdfCanvas::Stroke() const {
    const int32_t width = std::max(1, penWidth_);
    return PdfStroke{ToPdf(penColor_), static_cast<double>(width), width > 1,
                     penStyle_ == PenStyle::Dotted};
}

void PdfCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const PixelArea area = AreaOf(x1, y1, x2, y2);
    if (area.Empty()) {
        return;
    }
    // Filled before the outline, which would otherwise be painted over.
    if (brushStyle_ == BrushStyle::Solid) {
        content_.FillRectangle(area.Box(), ToPdf(brushColor_));
    }
    if (penStyle_ == PenStyle::Clear) {
        return;
    }
    // An outline through pixel centres would have no extent in one direction here, so the strip is
    // filled in the pen's colour instead.
    if (area.Width == 1 || area.Height == 1) {
        content_.FillRectangle(area.Box(), ToPdf(penColor_));
        return;
    }
    // The outline runs through the pixel centres of the area's edge pixels, one in from the
    // exclusive far edges.
    content_.StrokeRectangle(area.Box(1), Stroke());
}

void PdfCanvas::LineTo(int32_t x, int32_t y) {
    const int32_t fromX = currentX_;
    const int32_t fromY = currentY_;
    // The point moves even when nothing is drawn, so a chain of lines continues from the right
    // place.
    currentX_ = x;
    currentY_ = y;
    if ((fromX == x && fromY == y) || penStyle_ == PenStyle::Clear) {
        return;
    }
    // As QtCanvas draws it: a one-pixel line up or to the left is drawn the other way, one
    // pixel on, so that it is always the end point that stays unpainted.
    const bool upward = fromX == x && y < fromY;
    const bool leftward = fromY == y && x < fromX;
    if (penWidth_ <= 1 && (upward || leftward)) {
        const int32_t stepX = upward ? 0 : 1;
        const int32_t stepY = upward ? 1 : 0;
        // From (5, 9) to (5, 2) this strokes (5, 3) to (5, 10): pixels 3 to 9 are painted and the
        // end point 2 is not.
        content_.StrokeLine(x + stepX, y + stepY, fromX + stepX, fromY + stepY, Stroke());
        return;
    }
    content_.StrokeLine(fromX, fromY, x, y, Stroke());
}

void PdfCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const PixelArea area = AreaOf(x1, y1, x2, y2);
    // A single pixel would leave an ellipse of zero width and height.
    if (area.Empty() || (area.Width == 1 && area.Height == 1)) {
        return;
    }
    std::optional<PdfColor> fill;
    if (brushStyle_ == BrushStyle::Solid) {
        fill = ToPdf(brushColor_);
    }
    std::optional<PdfStroke> stroke;
    if (penStyle_ != PenStyle::Clear) {
        stroke = Stroke();
    }
    content_.Ellipse(area.Box(1), fill, stroke);
}

void PdfCanvas::Polyline(const std::vector<CanvasPoint>& points) {
    if (points.size() < 2 || penStyle_ == PenStyle::Clear) {
        return;
    }
    // The buffer is a member so that its memory is reused from call to call.
    points_.clear();
    for (const CanvasPoint& point : points) {
        points_.push_back(point.X);
        points_.push_back(point.Y);
    }
    content_.StrokePolyline(points_.data(), points.size(), Stroke());
}

void PdfCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
    if (text.empty()) {
        return;
    }
    const std::shared_ptr<QtCanvasFont>& font = CurrentFont();
    if (brushStyle_ == BrushStyle::Solid) {
        content_.FillRectangle(PdfBox{static_cast<double>(x), static_cast<double>(y),
                                      static_cast<double>(font->Width(text)),
                                      static_cast<double>(font->Height())},
                               ToPdf(brushColor_));
    }
    // y is the top of the text, whereas the runs are placed from the baseline.
    const double baseline = static_cast<double>(y) + font->Ascent();
    for (const PdfTextRuns::Run& run : texts_.RunsOf(font, text)) {
        content_.ShowText(run.Font, run.Size, x + run.X, baseline + run.Y, run.Show,
                          ToPdf(fontColor_));
    }
}

int32_t PdfCanvas::TextWidth(const std::string& text) {
    return CurrentFont()->Width(text);
}

// The height belongs to the font, so the text does not matter.
int32_t PdfCanvas::TextHeight(const std::string& text) {
    static_cast<void>(text);
    return CurrentFont()->Height();
}
