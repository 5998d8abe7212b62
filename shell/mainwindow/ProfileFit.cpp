#include "ProfileFit.h"

#include "QtCanvas.h"
#include "UGraphBase.h"

#include <QPainter>
#include <QPicture>

namespace {

// The texts are left out: the fit looks at the left and right edges only, which the level boxes
// left of the texts and the grid right of them reach first, however tall the chart (a test holds
// the fit to the chart as drawn). Everything else, the metrics that place the lines and boxes
// too, is drawn as on the screen; a text on a solid brush is drawn for its filled background.
class InkCanvas : public QtCanvas {
public:
    using QtCanvas::QtCanvas;

    void SetBrushStyle(BrushStyle style) override {
        clearBrush_ = style == BrushStyle::Clear;
        QtCanvas::SetBrushStyle(style);
    }
    void TextOut(int32_t x, int32_t y, const std::string& text) override {
        if (!clearBrush_) {
            QtCanvas::TextOut(x, y, text);
        }
    }

private:
    bool clearBrush_ = false; // until told, drawn as it is
};

template <typename ChartCanvas> QRect InkOf(const GraphContext& context) {
    QPicture picture;
    {
        QPainter painter(&picture);
        ChartCanvas canvas(painter);
        DrawAptitudeProfile(canvas, context);
    }
    return picture.boundingRect();
}

} // namespace

QRect ProfileInk(const GraphContext& context) {
    return InkOf<InkCanvas>(context);
}

QRect DrawnProfileInk(const GraphContext& context) {
    return InkOf<QtCanvas>(context);
}

// The chart grows with its height alone (its width is fixed), so the tallest height that fits
// is found by halving the range between the top and the wanted bottom.
GraphContext WholeProfileContext(GraphContext context, int pictureWidth) {
    const auto fits = [&context, pictureWidth](int32_t bottom) {
        GraphContext trial = context;
        trial.Bottom = bottom;
        const QRect ink = ProfileInk(trial);
        return ink.left() >= 0 && ink.right() < pictureWidth;
    };
    if (fits(context.Bottom)) {
        return context;
    }
    int32_t low = context.Top + 1; // fits (or nothing fits)
    int32_t high = context.Bottom; // does not fit
    while (high - low > 1) {
        const int32_t middle = low + (high - low) / 2;
        (fits(middle) ? low : high) = middle;
    }
    context.Bottom = low;
    return context;
}
