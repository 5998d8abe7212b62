#pragma once

#include <QImage>
#include <QWidget>

// An image control: a bitmap that the window draws on and the control shows at its top left.
// The bitmap has the screen's device pixel ratio, so that what is drawn on it in the control's
// own (logical) pixels is sharp on a high-density screen; at ratio 1 it is a plain bitmap.
class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

    QImage& Picture() { return picture_; }
    const QImage& Picture() const { return picture_; }

    // Gives the bitmap a new size in logical pixels, at the control's device pixel ratio, and
    // returns true; a new bitmap is white until drawn. False when it had both already.
    bool SetPictureSize(QSize size);
    // The bitmap's size in logical pixels.
    QSize PictureSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};
