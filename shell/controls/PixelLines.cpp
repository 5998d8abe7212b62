#include "PixelLines.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

void PixelPen::LineTo(int x, int y, const QColor& color) {
    const QPoint end(x, y);
    if (end.x() == current_.x() && end.y() != current_.y()) {
        const int step = end.y() > current_.y() ? 1 : -1;
        const int last = end.y() - step;
        const int top = std::min(current_.y(), last);
        painter_.fillRect(current_.x(), top, 1, std::abs(last - current_.y()) + 1, color);
    } else if (end.y() == current_.y() && end.x() != current_.x()) {
        const int step = end.x() > current_.x() ? 1 : -1;
        const int last = end.x() - step;
        const int left = std::min(current_.x(), last);
        painter_.fillRect(left, current_.y(), std::abs(last - current_.x()) + 1, 1, color);
    } else if (end != current_) {
        painter_.save();
        painter_.setPen(color);
        painter_.drawLine(current_, end);
        painter_.restore();
    }
    current_ = end;
}

void DrawBevelRings(QPainter& painter, QSize size, const BevelColours& colours) {
    const int w = size.width();
    const int h = size.height();
    PixelPen pen(painter);
    pen.MoveTo(0, h - 1);
    pen.LineTo(0, 0, colours.OuterTopLeft);
    pen.LineTo(w - 1, 0, colours.OuterTopLeft);
    pen.LineTo(w - 1, h - 1, colours.OuterBottomRight);
    pen.LineTo(0, h - 1, colours.OuterBottomRight);
    pen.MoveTo(1, h - 2);
    pen.LineTo(1, 1, colours.InnerTopLeft);
    pen.LineTo(w - 2, 1, colours.InnerTopLeft);
    pen.LineTo(w - 2, h - 2, colours.InnerBottomRight);
    pen.LineTo(1, h - 2, colours.InnerBottomRight);
}
