#include "graphics/QtCanvas.h"

#include "graphics/QtBoundary.h"

#include <QColor>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QRect>

#include <algorithm>
#include <cstdlib>

namespace {

QColor ToQColor(CanvasColor color) {
    return QColor(color.Red, color.Green, color.Blue);
}

// The pixels x1 <= x < x2, y1 <= y < y2 of two corners given in any order.
QRect ExclusiveRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const int64_t left = std::min(x1, x2);
    const int64_t top = std::min(y1, y2);
    const int64_t width = std::llabs(static_cast<int64_t>(x2) - x1);
    const int64_t height = std::llabs(static_cast<int64_t>(y2) - y1);
    return QRect(static_cast<int>(left), static_cast<int>(top),
                 static_cast<int>(std::min<int64_t>(width, INT32_MAX)),
                 static_cast<int>(std::min<int64_t>(height, INT32_MAX)));
}

} // namespace

QtCanvas::QtCanvas(QPainter& painter) : painter_(painter) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

void QtCanvas::SetFontName(const std::string& faceName) {
    if (faceName != fontName_) {
        fontName_ = faceName;
        fontStale_ = true;
    }
}

void QtCanvas::SetFontHeight(int32_t height) {
    if (height != fontHeight_) {
        fontHeight_ = height;
        fontStale_ = true;
    }
}

void QtCanvas::SetFontPitch(FontPitch pitch) {
    if (pitch != fontPitch_) {
        fontPitch_ = pitch;
        fontStale_ = true;
    }
}

QtCanvasFont& QtCanvas::CurrentFont() {
    if (fontStale_) {
        font_ = QtCanvasFont::For(fontName_, fontHeight_, fontPitch_ == FontPitch::Fixed,
                                  *painter_.device());
        fontStale_ = false;
        painterFontStale_ = true;
    }
    return *font_;
}

void QtCanvas::ApplyPen() {
    if (penStyle_ == PenStyle::Clear) {
        painter_.setPen(Qt::NoPen);
        return;
    }
    QPen pen(ToQColor(penColor_));
    pen.setWidth(std::max(1, penWidth_));
    pen.setCapStyle(penWidth_ > 1 ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(penWidth_ > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    if (penStyle_ == PenStyle::Dotted) {
        pen.setDashPattern({1.0, 1.0});
    }
    painter_.setPen(pen);
}

void QtCanvas::ApplyBrush() {
    if (brushStyle_ == BrushStyle::Clear) {
        painter_.setBrush(Qt::NoBrush);
    } else {
        painter_.setBrush(ToQColor(brushColor_));
    }
}

// A solid pen of one pixel on an image painted one to one, unclipped: there the outline of a
// rectangle or a level or upright line that lies wholly inside the image covers whole pixels,
// exactly the strips that fillRect paints far faster than QPainter strokes them. Printers,
// PDF files and pictures get QPainter's own strokes, and so do shapes that reach past the
// image's edges (there QPainter's clipped outline can leave out a corner pixel).
bool QtCanvas::PaintsSolidPixelPen(const QRect& pixels) const {
    const QPaintDevice* device = painter_.device();
    return penStyle_ == PenStyle::Solid && penWidth_ <= 1 && device != nullptr &&
           device->devType() == QInternal::Image &&
           QRect(0, 0, device->width(), device->height()).contains(pixels) &&
           !painter_.hasClipping() && !painter_.testRenderHint(QPainter::Antialiasing) &&
           painter_.compositionMode() == QPainter::CompositionMode_SourceOver &&
           painter_.opacity() == 1.0 && painter_.deviceTransform().type() == QTransform::TxNone;
}

// The one-pixel outline of `area` (not empty) as four filled strips, or one where they meet.
void QtCanvas::FillOutline(const QRect& area) {
    const QColor pen = ToQColor(penColor_);
    if (area.width() <= 2 || area.height() <= 2) {
        painter_.fillRect(area, pen);
        return;
    }
    const int sides = area.height() - 2;
    painter_.fillRect(QRect(area.left(), area.top(), area.width(), 1), pen);
    painter_.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), pen);
    painter_.fillRect(QRect(area.left(), area.top() + 1, 1, sides), pen);
    painter_.fillRect(QRect(area.right(), area.top() + 1, 1, sides), pen);
}

void QtCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const QRect area = ExclusiveRect(x1, y1, x2, y2);
    if (area.isEmpty()) {
        return;
    }
    if (brushStyle_ == BrushStyle::Solid) {
        painter_.fillRect(area, ToQColor(brushColor_));
    }
    if (penStyle_ == PenStyle::Clear) {
        return;
    }
    if (PaintsSolidPixelPen(area)) {
        FillOutline(area);
        return;
    }
    ApplyPen();
    painter_.setBrush(Qt::NoBrush);
    if (area.width() == 1 || area.height() == 1) {
        painter_.fillRect(area, ToQColor(penColor_));
        return;
    }
    // QPainter's outline of (x, y, w, h) covers x to x + w, so the far edge sits one pixel in.
    painter_.drawRect(area.adjusted(0, 0, -1, -1));
}

void QtCanvas::LineTo(int32_t x, int32_t y) {
    const QPoint from = current_;
    current_ = QPoint(x, y);
    if (from == current_ || penStyle_ == PenStyle::Clear) {
        return;
    }
    // A 1-pixel pen has flat caps, with which QPainter leaves out the pixel of the larger
    // coordinate, whichever end it is. A line drawn up or to the left is therefore drawn the
    // other way, one pixel on, so that it is always the end point that stays unpainted.
    QPoint start = from;
    QPoint end = current_;
    const bool upward = from.x() == end.x() && end.y() < from.y();
    const bool leftward = from.y() == end.y() && end.x() < from.x();
    if (penWidth_ <= 1 && (upward || leftward)) {
        const QPoint step = upward ? QPoint(0, 1) : QPoint(1, 0);
        start = end + step;
        end = from + step;
    }
    const bool level = start.y() == end.y();
    if (level || start.x() == end.x()) {
        // Turned as above, the line runs right or down from start, up to but not including end.
        const QRect pixels(start, end - (level ? QPoint(1, 0) : QPoint(0, 1)));
        if (PaintsSolidPixelPen(pixels)) {
            painter_.fillRect(pixels, ToQColor(penColor_));
            return;
        }
    }
    ApplyPen();
    painter_.drawLine(start, end);
}

void QtCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const QRect area = ExclusiveRect(x1, y1, x2, y2);
    if (area.isEmpty()) {
        return;
    }
    ApplyPen();
    ApplyBrush();
    painter_.drawEllipse(area.adjusted(0, 0, -1, -1));
}

void QtCanvas::Polyline(const std::vector<CanvasPoint>& points) {
    if (points.size() < 2 || penStyle_ == PenStyle::Clear) {
        return;
    }
    QPolygon polygon;
    for (const CanvasPoint& point : points) {
        polygon << QPoint(point.X, point.Y);
    }
    ApplyPen();
    painter_.drawPolyline(polygon);
}

void QtCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
    if (text.empty()) {
        return;
    }
    QtCanvasFont& font = CurrentFont();
    if (painterFontStale_) {
        painter_.setFont(font.Font());
        painterFontStale_ = false;
    }
    if (brushStyle_ == BrushStyle::Solid) {
        painter_.fillRect(QRect(x, y, font.Width(text), font.Height()), ToQColor(brushColor_));
    }
    painter_.setPen(ToQColor(fontColor_));
    const QPointF baseline(x, y + font.Ascent());
    const QList<QGlyphRun>* runs = font.GlyphRuns(text);
    if (runs == nullptr) {
        painter_.drawText(baseline, TextToQString(text));
        return;
    }
    for (const QGlyphRun& run : *runs) {
        painter_.drawGlyphRun(baseline, run);
    }
}

int32_t QtCanvas::TextWidth(const std::string& text) {
    return CurrentFont().Width(text);
}

int32_t QtCanvas::TextHeight(const std::string& text) {
    static_cast<void>(text);
    return CurrentFont().Height();
}
