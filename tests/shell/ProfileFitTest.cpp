// The on-screen profile chart stays whole however tall Image1 grows, and is left alone at the
// designed size.
#include "shell/mainwindow/ProfileFit.h"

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

// The fit measures the chart without its texts; drawn with them, the fitted chart is whole too,
// and one pixel taller it is not, from the designed height to far taller pictures.
TEST(ProfileFit, TheFittedChartIsWholeAsDrawn) {
    decltype(GraphContext::Scores) scores{};
    for (size_t i = 0; i < scores.size(); ++i) {
        scores[i] = i % 3 == 0 ? 200 : static_cast<int32_t>(40 + 13 * i);
    }
    for (int height = 17; height <= 2000; height += 59) {
        GraphContext wanted = ProfileContextFor(height);
        wanted.Scores = scores;
        const GraphContext fitted = WholeProfileContext(wanted, Image1Width);
        const QRect ink = DrawnProfileInk(fitted);
        EXPECT_GE(ink.left(), 0) << height;
        EXPECT_LT(ink.right(), Image1Width) << height;
        if (fitted.Bottom < wanted.Bottom) {
            GraphContext taller = fitted;
            taller.Bottom += 1;
            const QRect tallerInk = DrawnProfileInk(taller);
            EXPECT_TRUE(tallerInk.left() < 0 || tallerInk.right() >= Image1Width) << height;
        }
    }
}

} // namespace
