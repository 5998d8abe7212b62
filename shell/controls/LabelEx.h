#pragma once

#include "shell/controls/Alignment.h"

#include <QLabel>
#include <QPalette>

#include <optional>

// Kind of the two-pixel edge of a TLabelEx.
enum TBevelKind { bvRaised, bvNone, bvLowered, bvLine };

// Vertical placement of a TLabelEx's text.
enum TTextLayout { tlTop, tlCenter, tlBottom };

// Top-left corner of the caption inside a box of `box` pixels for a caption of `text` pixels:
// x 3 / W - tw - 3 / (W - tw - 3) / 2, y 3 / (H - th - 1) / 2 / H - th - 1, halves truncated
// toward zero (so a caption wider than the box starts left of the box).
QPoint LabelTextOrigin(TAlignment alignment, TTextLayout layout, QSize box, QSize text);

// A label that paints a filled box with a two-pixel bevel and its caption; used for the
// grid's headings and every score shown. Every pixel is its own painting. The fill colour
// and the bevel colours follow the current palette unless a fixed fill colour is set.
class TLabelEx : public QLabel {
    Q_OBJECT

public:
    explicit TLabelEx(QWidget* parent = nullptr);

    QColor Color() const;
    void SetColor(QPalette::ColorRole role); // a system colour of the palette
    void SetColor(const QColor& color);      // a fixed colour

    TBevelKind Bevel() const { return bevel_; }
    void SetBevel(TBevelKind bevel);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout layout);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPalette::ColorRole colorRole_ = QPalette::Base;
    std::optional<QColor> fixedColor_;
    TBevelKind bevel_ = bvRaised;
    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
};
