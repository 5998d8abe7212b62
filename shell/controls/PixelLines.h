#pragma once

#include <QColor>
#include <QPoint>
#include <QSize>

class QPainter;

// Draws one-pixel lines as the window canvas does: from the current point up to, but not
// including, the end point, which becomes the new current point. Horizontal and vertical
// lines are exact; others fall back to the painter's own line.
class PixelPen {
public:
    explicit PixelPen(QPainter& painter) : painter_(painter) {}
    void MoveTo(int x, int y) { current_ = QPoint(x, y); }
    void LineTo(int x, int y, const QColor& color);

private:
    QPainter& painter_;
    QPoint current_;
};

// Colours of a two-pixel edge: the outer ring's top-left and bottom-right sides, then the
// inner ring's.
struct BevelColours {
    QColor OuterTopLeft;
    QColor OuterBottomRight;
    QColor InnerTopLeft;
    QColor InnerBottomRight;
};

// Draws the two rings of an edge around the box (0, 0, size), outer first, each starting at
// its bottom-left corner going up, right, down and back left.
void DrawBevelRings(QPainter& painter, QSize size, const BevelColours& colours);
