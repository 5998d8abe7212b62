#include "shell/controls/PictureBox.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool TImage::SetPictureSize(QSize size) {
    const qreal ratio = devicePixelRatioF();
    if (PictureSize() == size && picture_.devicePixelRatio() == ratio) {
        return false;
    }
    picture_ = QImage(size * ratio, QImage::Format_RGB32);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(Qt::white);
    return true;
}

QSize TImage::PictureSize() const {
    return picture_.deviceIndependentSize().toSize();
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.drawImage(0, 0, picture_);
}
