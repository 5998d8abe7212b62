#include "datafile/settings/WindowFit.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

struct FitCase {
    const char* What;
    WindowBounds Saved;
    WindowBounds Fitted;
};

// A screen of 1280 x 1024 with a panel of 32 pixels at the top: the free area starts at y 32.
constexpr WindowBounds Area{0, 32, 1280, 992};

TEST(FitFrameToArea, KeepsWhatFitsAndBringsTheRestInside) {
    const std::vector<FitCase> cases{
        {"fits", {100, 80, 800, 600}, {100, 80, 800, 600}},
        {"touches every edge", {0, 32, 1280, 992}, {0, 32, 1280, 992}},
        {"too wide and too tall (a larger scale before)",
         {200, 100, 1920, 1160},
         {0, 32, 1280, 992}},
        {"sticks out right and below", {900, 700, 800, 600}, {480, 424, 800, 600}},
        {"one pixel out right", {481, 80, 800, 600}, {480, 80, 800, 600}},
        {"left of and above the area", {-50, 0, 800, 600}, {0, 32, 800, 600}},
        {"on a monitor no longer there", {3000, 1500, 800, 600}, {480, 424, 800, 600}},
        {"largest values", {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}, {0, 32, 1280, 992}},
        {"smallest values", {INT32_MIN, INT32_MIN, 800, 600}, {0, 32, 800, 600}},
    };
    for (const FitCase& c : cases) {
        const WindowBounds fitted = FitFrameToArea(c.Saved, Area);
        EXPECT_EQ(fitted.Left, c.Fitted.Left) << c.What;
        EXPECT_EQ(fitted.Top, c.Fitted.Top) << c.What;
        EXPECT_EQ(fitted.Width, c.Fitted.Width) << c.What;
        EXPECT_EQ(fitted.Height, c.Fitted.Height) << c.What;
    }
}

} // namespace
