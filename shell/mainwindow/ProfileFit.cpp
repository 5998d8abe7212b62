#include "ProfileFit.h"

#include "QtCanvas.h"
#include "UGraphBase.h"

#include <QPainter>
#include <QPicture>

QRect ProfileInk(const GraphContext& context) {
    QPicture picture;
    {
        QPainter painter(&picture);
        QtCanvas canvas(painter);
        DrawAptitudeProfile(canvas, context);
    }
    return picture.boundingRect();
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
