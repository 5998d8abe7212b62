#include "shell/controls/LabelEx.h"

#include "shell/controls/PixelLines.h"

#include <QPainter>

namespace {

int TextLeft(TAlignment alignment, int boxWidth, int textWidth) {
    switch (alignment) {
    case taRightJustify:
        return boxWidth - textWidth - 3;
    case taCenter:
        return (boxWidth - textWidth - 3) / 2;
    case taLeftJustify:
        break;
    }
    return 3;
}

int TextTop(TTextLayout layout, int boxHeight, int textHeight) {
    switch (layout) {
    case tlCenter:
        return (boxHeight - textHeight - 1) / 2;
    case tlBottom:
        return boxHeight - textHeight - 1;
    case tlTop:
        break;
    }
    return 3;
}

// The system colours of each edge kind, taken from the palette (3-D light = Midlight, button
// highlight = Light, button shadow = Dark, 3-D dark shadow = Shadow).
BevelColours BevelColoursOf(TBevelKind bevel, const QPalette& palette, const QColor& fill) {
    switch (bevel) {
    case bvRaised:
        return {palette.color(QPalette::Midlight), palette.color(QPalette::Shadow),
                palette.color(QPalette::Light), palette.color(QPalette::Dark)};
    case bvLowered:
        return {palette.color(QPalette::Dark), palette.color(QPalette::Light),
                palette.color(QPalette::Shadow), palette.color(QPalette::Midlight)};
    case bvLine: {
        const QColor text = palette.color(QPalette::WindowText);
        return {text, text, text, text};
    }
    case bvNone:
        break;
    }
    return {fill, fill, fill, fill};
}

} // namespace

QPoint LabelTextOrigin(TAlignment alignment, TTextLayout layout, QSize box, QSize text) {
    return {TextLeft(alignment, box.width(), text.width()),
            TextTop(layout, box.height(), text.height())};
}

TLabelEx::TLabelEx(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText); // what it shows may come from a file
    resize(64, 16);
}

QColor TLabelEx::Color() const {
    return fixedColor_ ? *fixedColor_ : palette().color(colorRole_);
}

void TLabelEx::SetColor(QPalette::ColorRole role) {
    if (!fixedColor_ && role == colorRole_) {
        return;
    }
    fixedColor_.reset();
    colorRole_ = role;
    update();
}

void TLabelEx::SetColor(const QColor& color) {
    if (fixedColor_ == color) {
        return;
    }
    fixedColor_ = color;
    update();
}

void TLabelEx::SetBevel(TBevelKind bevel) {
    if (bevel == bevel_) {
        return;
    }
    bevel_ = bevel;
    update();
}

void TLabelEx::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    update();
}

void TLabelEx::SetLayout(TTextLayout layout) {
    layout_ = layout;
    update();
}

void TLabelEx::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor fill = Color();
    const QSize box = size();
    painter.fillRect(1, 1, box.width() - 3, box.height() - 3, fill);

    const QFontMetrics metrics(font());
    const QString caption = text();
    const QSize textSize(metrics.horizontalAdvance(caption), metrics.height());
    const QPoint at = LabelTextOrigin(alignment_, layout_, box, textSize);
    painter.fillRect(QRect(at, textSize), fill);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(at.x(), at.y() + metrics.ascent(), caption);

    DrawBevelRings(painter, box, BevelColoursOf(bevel_, palette(), fill));
}
