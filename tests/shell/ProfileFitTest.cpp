// The on-screen profile chart stays whole however tall Image1 grows, and is left alone at the
// designed size.
#include "mainwindow/ProfileFit.h"

#include <gtest/gtest.h>

namespace {

constexpr int Image1Width = 353;

// The window's context for an Image1 of the designed width and this height.
GraphContext ProfileContextFor(int height) {
    return MakeGraphContext(56, 8, Image1Width - 10, height - 16, 3.7795277F, 1.0F);
}

TEST(ProfileFit, TheDesignedChartIsLeftAsItIs) {
    const GraphContext designed = ProfileContextFor(141);
    const GraphContext fitted = WholeProfileContext(designed, Image1Width);
    EXPECT_EQ(fitted.Bottom, designed.Bottom);
    EXPECT_EQ(fitted.Top, designed.Top);
    EXPECT_GE(ProfileInk(designed).left(), 0);
}

// On tall pictures the chart as drawn would reach left of the picture; fitted, it stays inside
// and is as tall as it can be.
TEST(ProfileFit, TallPicturesGetTheTallestWholeChart) {
    for (const int height : {400, 700, 1200}) {
        const GraphContext wanted = ProfileContextFor(height);
        ASSERT_LT(ProfileInk(wanted).left(), 0) << height;
        const GraphContext fitted = WholeProfileContext(wanted, Image1Width);
        const QRect ink = ProfileInk(fitted);
        EXPECT_GE(ink.left(), 0) << height;
        EXPECT_LT(ink.right(), Image1Width) << height;
        GraphContext taller = fitted;
        taller.Bottom += 1;
        EXPECT_LT(ProfileInk(taller).left(), 0) << height;
        EXPECT_GT(fitted.Bottom, ProfileContextFor(141).Bottom) << height;
    }
}

// The fit measures without drawing the texts: the ink is the same, from the smallest chart to
// far taller ones, with the score lines at either end of the plotted range and beyond it.
TEST(ProfileFit, TheInkIsThatOfTheWholeChart) {
    using Scores = decltype(GraphContext::Scores);
    const Scores low{}; // below the plotted range
    Scores mixed{};
    for (size_t i = 0; i < mixed.size(); ++i) {
        mixed[i] = i % 3 == 0 ? 200 : static_cast<int32_t>(40 + 13 * i);
    }
    for (const Scores& scores : {low, mixed}) {
        for (int height = 17; height <= 1300; height += 19) {
            GraphContext context = ProfileContextFor(height);
            context.Scores = scores;
            EXPECT_EQ(ProfileInk(context), DrawnProfileInk(context)) << height;
        }
    }
}

} // namespace
