#pragma once

#include "graphics/GraphContext.h"

#include <QRect>

// The on-screen profile chart follows Image1's height, and its texts grow with it: on a tall
// picture its vertical caption and level boxes would reach left of the picture and the names
// along the bottom would meet. These keep the chart whole.

// Where the chart drawn for `context` puts ink (an empty rectangle for none) with its texts left
// out, which is what the fit needs; DrawnProfileInk draws the whole chart, texts too.
QRect ProfileInk(const GraphContext& context);
QRect DrawnProfileInk(const GraphContext& context);

// `context` with its bottom raised as far as needed, and no further, for the chart to stay
// inside x >= 0 and left of `pictureWidth`; a chart that fits comes back unchanged.
GraphContext WholeProfileContext(GraphContext context, int pictureWidth);
