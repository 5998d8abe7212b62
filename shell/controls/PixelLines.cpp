#include "shell/controls/PixelLines.h"

#include "graphics/QtCanvas.h"

#include <QPainter>

namespace {

CanvasColor ToCanvasColor(const QColor& color) {
    return {static_cast<uint8_t>(color.red()), static_cast<uint8_t>(color.green()),
            static_cast<uint8_t>(color.blue())};
}

void LineTo(Canvas& canvas, int x, int y, const QColor& color) {
    canvas.SetPenColor(ToCanvasColor(color));
    canvas.LineTo(x, y);
}

} // namespace

void DrawBevelRings(QPainter& painter, QSize size, const BevelColours& colours) {
    const int w = size.width();
    const int h = size.height();
    painter.save();
    QtCanvas canvas(painter);
    canvas.MoveTo(0, h - 1);
    LineTo(canvas, 0, 0, colours.OuterTopLeft);
    LineTo(canvas, w - 1, 0, colours.OuterTopLeft);
    LineTo(canvas, w - 1, h - 1, colours.OuterBottomRight);
    LineTo(canvas, 0, h - 1, colours.OuterBottomRight);
    canvas.MoveTo(1, h - 2);
    LineTo(canvas, 1, 1, colours.InnerTopLeft);
    LineTo(canvas, w - 2, 1, colours.InnerTopLeft);
    LineTo(canvas, w - 2, h - 2, colours.InnerBottomRight);
    LineTo(canvas, 1, h - 2, colours.InnerBottomRight);
    painter.restore();
}
