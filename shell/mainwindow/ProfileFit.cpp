#include "shell/mainwindow/ProfileFit.h"

#include "graphics/QtCanvas.h"
#include "graphics/UGraphBase.h"

#include <QPainter>
#include <QPicture>

#include <algorithm>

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

namespace {

// The search for the tallest whole chart between two bottoms: low_, whose chart fits (or the
// lowest there is, when nothing fits), and high_, whose chart does not.
class ProfileFitSearch {
public:
    ProfileFitSearch(const GraphContext& wanted, int pictureWidth)
        : context_(wanted), pictureWidth_(pictureWidth), low_(wanted.Top + 1),
          high_(wanted.Bottom) {}

    bool FitsInk(const QRect& ink) const { return ink.left() >= 0 && ink.right() < pictureWidth_; }

    // Each text height tried costs a font, so the search first guesses the tallest text height
    // that fits from how far the wanted chart reaches left of the picture (its texts' extents
    // grow about as their height), and steps from the guess by one text height at a time.
    void NarrowByTextHeight(const QRect& wantedInk) {
        const int32_t reach = context_.Left - wantedInk.left();
        if (high_ - low_ <= 1 || wantedInk.right() >= pictureWidth_ || reach <= 0 ||
            context_.Left <= 0) {
            return; // nothing to narrow, or no guess to make
        }
        const int32_t wantedHeight = TextHeightAt(high_);
        auto guess = static_cast<int32_t>(
            std::clamp<int64_t>(static_cast<int64_t>(context_.Left) * wantedHeight / reach,
                                TextHeightAt(low_), wantedHeight));
        constexpr int MostSteps = 3;
        if (TryTextHeight(guess)) {
            for (int step = 0; step < MostSteps && TryTextHeight(++guess); ++step) {
            }
        } else {
            for (int step = 0; step < MostSteps && guess > 1 && !TryTextHeight(--guess); ++step) {
            }
        }
    }

    // The tallest bottom that fits, by halving what is left of the range. The chart's edges move
    // with its text height alone, so the range's top is tried first: after the narrowing it is
    // mostly the answer.
    int32_t TallestFitting() {
        if (high_ - low_ > 1 && Fits(high_ - 1)) {
            low_ = high_ - 1;
        }
        while (high_ - low_ > 1) {
            const int32_t middle = low_ + (high_ - low_) / 2;
            (Fits(middle) ? low_ : high_) = middle;
        }
        return low_;
    }

private:
    QRect InkAt(int32_t bottom) const {
        GraphContext trial = context_;
        trial.Bottom = bottom;
        return ProfileInk(trial);
    }
    bool Fits(int32_t bottom) const { return FitsInk(InkAt(bottom)); }

    int32_t TextHeightAt(int32_t bottom) const {
        GraphContext trial = context_;
        trial.Bottom = bottom;
        return ProfileTextHeight(trial);
    }

    // Tries the lowest bottom in the range whose texts are `textHeight` high or more, and
    // narrows the range by it; false when it does not fit or no such bottom is left.
    bool TryTextHeight(int32_t textHeight) {
        int32_t first = low_ + 1;
        int32_t last = high_;
        while (first < last) {
            const int32_t middle = first + (last - first) / 2;
            if (TextHeightAt(middle) >= textHeight) {
                last = middle;
            } else {
                first = middle + 1;
            }
        }
        if (first >= high_) {
            return false;
        }
        const bool fits = Fits(first);
        (fits ? low_ : high_) = first;
        return fits;
    }

    GraphContext context_;
    int pictureWidth_;
    int32_t low_;
    int32_t high_;
};

} // namespace

// The chart grows with its height alone (its width is fixed); a chart that fits is left as it is.
GraphContext WholeProfileContext(GraphContext context, int pictureWidth) {
    ProfileFitSearch search(context, pictureWidth);
    const QRect wantedInk = ProfileInk(context);
    if (search.FitsInk(wantedInk)) {
        return context;
    }
    search.NarrowByTextHeight(wantedInk);
    context.Bottom = search.TallestFitting();
    return context;
}
