#pragma once

#include <QColor>
#include <QSize>

class QPainter;

// Colours of a two-pixel edge: the outer ring's top-left and bottom-right sides, then the
// inner ring's.
struct BevelColours {
    QColor OuterTopLeft;
    QColor OuterBottomRight;
    QColor InnerTopLeft;
    QColor InnerBottomRight;
};

// Draws the two rings of an edge around the box (0, 0, size), outer first, each starting at
// its bottom-left corner going up, right, down and back left. The lines are the canvas's own:
// each stops short of its end point, where the next one starts.
void DrawBevelRings(QPainter& painter, QSize size, const BevelColours& colours);
