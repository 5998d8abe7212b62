#include "shell/controls/ShapeLine.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int DotLength = 3;

} // namespace

TShape::TShape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor ink = palette().color(QPalette::WindowText);
    for (int x = 0; x < width(); x += 2 * DotLength) {
        painter.fillRect(x, 0, std::min(DotLength, width() - x), 1, ink);
    }
}
