#include "QtCanvas.h"

#include "QtBoundary.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cmath>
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
    fontName_ = faceName;
    fontStale_ = true;
}

void QtCanvas::SetFontHeight(int32_t height) {
    fontHeight_ = height;
    fontStale_ = true;
}

void QtCanvas::SetFontPitch(FontPitch pitch) {
    fontPitch_ = pitch;
    fontStale_ = true;
}

const QFont& QtCanvas::CurrentFont() {
    if (!fontStale_) {
        return font_;
    }
    QFont font(TextToQString(fontName_));
    font.setFixedPitch(fontPitch_ == FontPitch::Fixed);
    font.setHintingPreference(QFont::PreferNoHinting);
    const int requested = std::max(1, std::abs(fontHeight_));
    font.setPixelSize(requested);
    if (fontHeight_ > 0) {
        // A positive height is the whole cell; scale the em so that ascent + descent fit it.
        const int cell = std::max(1, QFontMetrics(font, painter_.device()).height());
        font.setPixelSize(std::max(
            1, static_cast<int>(std::lround(static_cast<double>(requested) * requested / cell))));
    }
    font_ = font;
    fontStale_ = false;
    return font_;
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
    // A 1-pixel pen has flat caps, with which QPainter leaves the end point unpainted.
    ApplyPen();
    painter_.drawLine(from, current_);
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
    painter_.setFont(CurrentFont());
    const QString unicode = TextToQString(text);
    const QFontMetrics metrics(painter_.font(), painter_.device());
    if (brushStyle_ == BrushStyle::Solid) {
        painter_.fillRect(QRect(x, y, metrics.horizontalAdvance(unicode), metrics.height()),
                          ToQColor(brushColor_));
    }
    painter_.setPen(ToQColor(fontColor_));
    painter_.drawText(QPoint(x, y + metrics.ascent()), unicode);
}

int32_t QtCanvas::TextWidth(const std::string& text) {
    return QFontMetrics(CurrentFont(), painter_.device()).horizontalAdvance(TextToQString(text));
}

int32_t QtCanvas::TextHeight(const std::string& text) {
    static_cast<void>(text);
    return QFontMetrics(CurrentFont(), painter_.device()).height();
}
