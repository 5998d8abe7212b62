#include "QtCanvas.h"

#include "FontFaces.h"
#include "QtBoundary.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QRect>
#include <QString>

#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

namespace {

QColor ToQColor(CanvasColor color) {
    return QColor(color.Red, color.Green, color.Blue);
}

// Per-thread memories of the texts drawn: their Unicode form, and their width in a font. The
// drawing routines draw the same few hundred texts page after page; a memory that grows past
// its bound starts afresh.
constexpr size_t RememberedTexts = 8192;

template <typename Map> void KeepBounded(Map& map) {
    if (static_cast<size_t>(map.size()) >= RememberedTexts) {
        map.clear();
    }
}

const QString& RememberedQString(const std::string& cp932) {
    thread_local std::unordered_map<std::string, QString> unicode;
    const auto found = unicode.find(cp932);
    if (found != unicode.end()) {
        return found->second;
    }
    KeepBounded(unicode);
    return unicode.emplace(cp932, TextToQString(cp932)).first->second;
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

const QFont& QtCanvas::CurrentFont() {
    if (!fontStale_) {
        return font_;
    }
    QFont font(InstalledFace(TextToQString(fontName_)));
    // The faces map to installed fonts that hold every CP932 character: no fallback search.
    font.setStyleStrategy(QFont::NoFontMerging);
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
    metrics_.emplace(font_, painter_.device());
    fontKey_ = font_.key() + QChar(u'|') + QString::number(painter_.device()->logicalDpiY());
    fontStale_ = false;
    painterFontStale_ = true;
    return font_;
}

const QFontMetrics& QtCanvas::CurrentMetrics() {
    CurrentFont();
    return *metrics_;
}

int32_t QtCanvas::WidthOf(const QString& text) {
    thread_local QHash<QString, int32_t> widths;
    const QFontMetrics& metrics = CurrentMetrics();
    const QString key = fontKey_ + QChar(u'\0') + text;
    const auto found = widths.constFind(key);
    if (found != widths.constEnd()) {
        return *found;
    }
    KeepBounded(widths);
    return *widths.insert(key, metrics.horizontalAdvance(text));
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
    const QFontMetrics& metrics = CurrentMetrics();
    if (painterFontStale_) {
        painter_.setFont(font_);
        painterFontStale_ = false;
    }
    const QString& unicode = RememberedQString(text);
    if (brushStyle_ == BrushStyle::Solid) {
        painter_.fillRect(QRect(x, y, WidthOf(unicode), metrics.height()), ToQColor(brushColor_));
    }
    painter_.setPen(ToQColor(fontColor_));
    painter_.drawText(QPoint(x, y + metrics.ascent()), unicode);
}

int32_t QtCanvas::TextWidth(const std::string& text) {
    return WidthOf(RememberedQString(text));
}

int32_t QtCanvas::TextHeight(const std::string& text) {
    static_cast<void>(text);
    return CurrentMetrics().height();
}
