#pragma once

#include <QWidget>

// A one-pixel dotted guide line (three pixels on, three off) in the window text colour,
// drawn across the control's width at its top row.
class TShape : public QWidget {
    Q_OBJECT

public:
    explicit TShape(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
