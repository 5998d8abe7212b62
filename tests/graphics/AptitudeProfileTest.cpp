// Profile chart on (200, 100, 2000, 760): cw = 100, rh = 30, u = 10, font height R(25) = 25, so
// with the fixed metrics d(n) = 25n div 2 (d4 = 50, d6 = 75, d7 = 87, d8 = 100, d12 = 150) and
// th = 25. A score s is plotted at 760 - R(660 (s - 45) / 110) = 760 - 6 (s - 45).
#include "TestSupport.h"

#include "graphics/UGraphBase.h"

#include <algorithm>

namespace {

// Draws the profile chart on a canvas that records its calls, then compares boxes, lines, texts
// and plotted points with coordinates worked out by hand. The fixture draws this one context for
// the first four tests, which look at different parts of the recording; the last test draws
// contexts of its own at two heights. The expected positions follow from the rectangle and scores
// set here, so a change to either means working them out anew.
GraphContext ChartContext() {
    GraphContext context;
    context.Left = 200;
    context.Top = 100;
    context.Right = 2000;
    context.Bottom = 760;
    // The first nine scores make the red line, the last nine the blue one. They lie on both sides
    // of the limits: 46, 0 and -5 are drawn as 47, and 160 as 153, while 47 and 153 stay as they
    // are.
    context.Scores = {100, 46, 47, 153, 160, 0,  -5, 110, 90, //
                      108, 54, 55, 163, 170, 10, 5,  122, 102};
    return context;
}

// GoogleTest builds a new fixture for each test, so the canvas holds exactly one drawing and the
// tests can rely on exact counts and on the order of calls.
class AptitudeProfileTest : public ::testing::Test {
protected:
    void SetUp() override { DrawAptitudeProfile(canvas, ChartContext()); }
    RecordingCanvas canvas;
};

TEST_F(AptitudeProfileTest, BandsAxesAndLevelBoxes) {
    const std::vector<DrawCall> rects = canvas.CallsOf(CallKind::Rectangle);
    ASSERT_EQ(rects.size(), 6u);
    // Right and bottom edges lie one past the last pixel, hence 2001 for Right = 2000. Read as
    // scores, 112 to 130 is 153 to 150, 730 to 748 is 50 to 47, 280 to 580 is 125 to 75 and 370 to
    // 490 is 110 to 90. The order counts: the silver band has to come after the wider light grey
    // one that it lies on.
    const struct {
        ExpectedBox Box;
        PenStyle Pen;
        BrushStyle Brush;
        CanvasColor Fill;
    } expected[] = {
        {{200, 112, 2001, 131}, PenStyle::Solid, BrushStyle::Solid, Colors::LightGrey},
        {{200, 730, 2001, 749}, PenStyle::Solid, BrushStyle::Solid, Colors::LightGrey},
        {{200, 280, 2001, 581}, PenStyle::Clear, BrushStyle::Solid, Colors::LightGrey},
        {{200, 370, 2001, 491}, PenStyle::Clear, BrushStyle::Solid, Colors::Silver},
        {{50, 130, 151, 731}, PenStyle::Solid, BrushStyle::Clear, Colors::Silver},
        {{100, 130, 151, 731}, PenStyle::Solid, BrushStyle::Clear, Colors::Silver},
    };
    for (size_t i = 0; i < rects.size(); ++i) {
        EXPECT_TRUE(SameBox(rects[i], expected[i].Box)) << i;
        EXPECT_EQ(rects[i].State.PenStyleNow, expected[i].Pen) << i;
        EXPECT_EQ(rects[i].State.BrushStyleNow, expected[i].Brush) << i;
        // The two level boxes have a clear brush, so the Fill in their rows only fills the place
        // and is not compared.
        if (expected[i].Brush == BrushStyle::Solid) {
            EXPECT_EQ(rects[i].State.BrushColor, expected[i].Fill) << i;
        }
    }
    ExpectShapes(canvas, CallKind::Line, {{200, 760, 200, 100}, {2000, 760, 2000, 100}});
}

TEST_F(AptitudeProfileTest, GridLinesLabelsAndLevelLetters) {
    // Grid line of score 150 - 5i at 100 + 30 (i + 1); dotted for odd i.
    for (int i = 0; i <= 20; ++i) {
        const int32_t y = 130 + 30 * i;
        const auto lines = Find(canvas, CallKind::Line, {200, y, 2000, y});
        ASSERT_EQ(lines.size(), 1u) << i;
        EXPECT_EQ(lines[0].State.PenStyleNow, i % 2 ? PenStyle::Dotted : PenStyle::Solid) << i;
    }
    for (const int32_t y : {280, 370, 430, 490, 580}) { // scores 125, 110, 100, 90, 75
        const auto lines = Find(canvas, CallKind::Line, {100, y, 150, y});
        ASSERT_EQ(lines.size(), 1u) << y;
        EXPECT_EQ(lines[0].State.PenStyleNow, PenStyle::Solid);
    }
    // A label starts 12 above its grid line, half of th rounded down: 430 - 12 = 418 for score
    // 100. Two-digit scores are padded to three places.
    ExpectTexts(canvas,
                {{150, 118, "150"}, {150, 178, "140"}, {150, 418, "100"}, {150, 718, " 50"}});
    EXPECT_TRUE(canvas.TextsEqual("145").empty());
    // Letters at 100 + R(15k - 12.5): the ties go to the even neighbour.
    ExpectTexts(canvas, {{113, 192, "Ａ"},
                         {113, 312, "Ｂ"},
                         {113, 388, "Ｃ"},
                         {113, 448, "Ｃ"},
                         {113, 522, "Ｄ"},
                         {113, 642, "Ｅ"}});
    // The circle of the upper Ｃ: r = 75 div 5 = 15 around (125, 400).
    const std::vector<DrawCall> ellipses = canvas.CallsOf(CallKind::Ellipse);
    // The circle has to be the first ellipse recorded, ahead of the score dots. Its centre 400 is
    // midway between the level lines at 370 and 430.
    ASSERT_FALSE(ellipses.empty());
    EXPECT_TRUE(SameBox(ellipses[0], {110, 385, 140, 415}));
    EXPECT_EQ(ellipses[0].State.BrushStyleNow, BrushStyle::Clear);
}

TEST_F(AptitudeProfileTest, ColumnsNamesAndVerticalCaption) {
    for (int i = 0; i < 9; ++i) {
        const int32_t x = 300 + 200 * i;
        EXPECT_EQ(Find(canvas, CallKind::Line, {x, 760, x, 100}).size(), 1u) << i;
    }
    // A name of two characters is d4 = 50 wide and starts 25 left of its column line, so 300 gives
    // 275. The vertical caption steps down by 45, with 75 before プ, and has the upright ｜ as its
    // long vowel mark.
    ExpectTexts(canvas, {{-25, 760, "評価段階"},
                         {275, 760, "知的"},
                         {1875, 760, "手腕"},
                         {-75, 250, "適"},
                         {-75, 295, "性"},
                         {-75, 340, "能"},
                         {-75, 415, "プ"},
                         {-75, 595, "｜"},
                         {-75, 640, "ル"}});
    EXPECT_EQ(FirstText(canvas, "知的").State.FontName, Sjis("ＭＳ 明朝"));
    EXPECT_EQ(FirstText(canvas, "150").State.FontName, Sjis("ＭＳ ゴシック"));
    EXPECT_EQ(FirstText(canvas, "150").State.FontHeight, -25);
}

TEST_F(AptitudeProfileTest, ScoresAreClampedTo47And153AndPlottedRedThenBlue) {
    const std::vector<DrawCall> lines = canvas.CallsOf(CallKind::Polyline);
    ASSERT_EQ(lines.size(), 2u);
    // For example, 100 gives 760 - 6 * 55 = 430, while 46 is raised to 47 and gives 760 - 6 * 2 =
    // 748.
    const std::vector<int32_t> redY{430, 748, 748, 112, 112, 748, 748, 370, 490};
    const std::vector<int32_t> blueY{382, 706, 700, 112, 112, 748, 748, 298, 418};
    const struct {
        const DrawCall& Line;
        const std::vector<int32_t>& Y;
        CanvasColor Color;
    } plotted[] = {{lines[0], redY, Colors::Red}, {lines[1], blueY, Colors::Blue}};
    for (const auto& plot : plotted) {
        ASSERT_EQ(plot.Line.Points.size(), 9u);
        EXPECT_EQ(plot.Line.State.PenColor, plot.Color);
        EXPECT_EQ(plot.Line.State.PenWidth, 5);
        for (size_t i = 0; i < 9; ++i) {
            EXPECT_EQ(plot.Line.Points[i].X, 300 + 200 * static_cast<int32_t>(i));
            EXPECT_EQ(plot.Line.Points[i].Y, plot.Y[i]) << i;
            // The dot: r = R(5) = 5, ellipse (x - 4, y - 4, x + 5, y + 5), filled.
            const int32_t x = plot.Line.Points[i].X;
            const auto dots =
                Find(canvas, CallKind::Ellipse, {x - 4, plot.Y[i] - 4, x + 5, plot.Y[i] + 5});
            // One match is enough, because in columns 3 to 6 both lines are clamped to the same
            // point and a red and a blue dot share one box.
            const bool filled = std::any_of(dots.begin(), dots.end(), [&](const DrawCall& dot) {
                return dot.State.BrushColor == plot.Color && dot.State.PenColor == plot.Color &&
                       dot.State.BrushStyleNow == BrushStyle::Solid;
            });
            EXPECT_TRUE(filled) << i;
        }
    }
    // The lines are drawn 5 wide, so the pen has to be set back before the drawing ends.
    EXPECT_EQ(canvas.State().PenWidth, 1);
    EXPECT_EQ(canvas.State().PenStyleNow, PenStyle::Solid);
}

TEST(AptitudeProfileScale, OnePixelPerScorePointAndScore100OnItsGridLine) {
    for (const int32_t height : {110, 220}) {
        GraphContext context;
        context.Left = 10;
        context.Top = 20;
        context.Right = 190;
        context.Bottom = 20 + height;
        context.Scores.fill(100);
        RecordingCanvas canvas;
        DrawAptitudeProfile(canvas, context);
        const std::vector<DrawCall> lines = canvas.CallsOf(CallKind::Polyline);
        ASSERT_EQ(lines.size(), 2u);
        // Score 100 is 55 above the scale's foot of 45, half of its 110 points, so it lies at half
        // the height whether a point takes one pixel or two.
        EXPECT_EQ(lines[0].Points[0].Y, context.Bottom - height / 2) << height;
        if (height == 220) { // grid line of 100: Top + R(11 * 10) = Top + 110
            EXPECT_EQ(Find(canvas, CallKind::Line, {10, 130, 190, 130}).size(), 1u);
        }
    }
}

} // namespace
