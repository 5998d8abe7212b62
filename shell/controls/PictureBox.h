#pragma once

#include <QImage>
#include <QWidget>

// An image control: a bitmap that the window draws on and the control shows at its top left.
class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

    QImage& Picture() { return picture_; }
    const QImage& Picture() const { return picture_; }

    // Gives the bitmap a new size; its content is undefined until drawn.
    void SetPictureSize(QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};
