// The on-screen group table: Left = Top = 6, Bottom = 934, so the unit is 3.712, the heading
// band 45 high, a cell (em) 12 wide, a row 22 high, an area name line 11; the criteria start at
// x0 = 277 and end at 625, the result letters start at xH = 6 + 45 + R(185.6) = 237; row A
// starts at y(A) = 51 + 22A, its texts at ty(0) = 58, ty(1) = 80, ty(2) = 102; the legend
// stands at y(40) = 931.
#include "TestSupport.h"
#include "graphics/GraphContext.h"

#include "graphics/UGraphBase.h"

#include <algorithm>

namespace {

GraphContext ScreenContext() {
    return MakeGraphContext(6, 6, 632, 934, 0.0f, 0.0f);
}

// Group 1 is L (V missed even by the adjusted score), group 2 has no criteria (H), group 3
// is m (Q missed by the aptitude score only).
ScoreSheet SampleSheet() {
    ScoreSheet sheet;
    sheet.Table.Jobs[0].Name = Sjis("農業の職業");
    sheet.Table.Jobs[0].Criteria = {4, 1, 0, 3, 0, 0, 0, 0, 2};
    sheet.Table.Jobs[2].Criteria = {0, 0, 0, 3, 0, 0, 0, 0, 0};
    sheet.AptLevel = {2, 5, 0, 3, 0, 0, 0, 0, 4};
    sheet.AdjLevel = {1, 5, 0, 2, 0, 0, 0, 0, 3};
    return sheet;
}

class GroupMatchTableTest : public ::testing::Test {
protected:
    void SetUp() override { DrawGroupMatchTable(canvas, ScreenContext(), SampleSheet()); }
    std::vector<DrawCall> LinesColoured(CanvasColor color) const {
        std::vector<DrawCall> lines;
        for (const DrawCall& line : canvas.CallsOf(CallKind::Line)) {
            if (line.State.PenColor == color) {
                lines.push_back(line);
            }
        }
        return lines;
    }
    RecordingCanvas canvas;
};

TEST_F(GroupMatchTableTest, ShortfallLettersEndAtTheRightEdgeOfTheirColumns) {
    ExpectTexts(canvas, {{277, 58, "  ＣＣＤＥ"}, // G, criterion 4
                         {337, 58, "        Ｅ"}, // V, criterion 1
                         {457, 58, "ＣＤＥ"},     // Q, criterion 3 fills its column
                         {601, 58, "ＤＥ"},       // M, criterion 2
                         {58, 58, "( 1)"},
                         {84, 58, "農業の職業"},
                         {58, 80, "( 2)"},
                         {237, 58, "ＨｍＬ"}});
    EXPECT_EQ(FirstText(canvas, "( 1)").State.FontName, Sjis("ＭＳ 明朝"));
    EXPECT_EQ(FirstText(canvas, "( 1)").State.BrushStyleNow, BrushStyle::Solid);
    EXPECT_EQ(FirstText(canvas, "  ＣＣＤＥ").State.FontName, Sjis("ＭＳ ゴシック"));
    EXPECT_EQ(FirstText(canvas, "  ＣＣＤＥ").State.FontHeight, -12);
    // Only criterion 4 or more circles the first Ｃ, in the column's second cell.
    ExpectShapes(canvas, CallKind::Ellipse, {{289, 57, 302, 70}});
}

TEST_F(GroupMatchTableTest, GreyCellsMeetTheCriterion) {
    const struct {
        ExpectedBox Box;
        const char* What;
    } grey[] = {
        {{277, 51, 290, 74}, "G c=4: one cell"}, {{337, 51, 386, 74}, "V c=1: four cells"},
        {{397, 51, 458, 74}, "N c=0: whole"},    {{457, 51, 458, 74}, "Q c=3: none"},
        {{601, 51, 602, 74}, "M c=2: none"},     {{277, 73, 338, 96}, "group 2, G"},
        {{601, 73, 626, 96}, "group 2, M"},
    };
    for (const auto& cell : grey) {
        const auto found = Find(canvas, CallKind::Rectangle, cell.Box);
        ASSERT_FALSE(found.empty()) << cell.What;
        EXPECT_EQ(found[0].State.BrushColor, Colors::Silver) << cell.What;
        EXPECT_EQ(found[0].State.PenColor, Colors::Black) << cell.What;
    }
}

TEST_F(GroupMatchTableTest, ShortfallsAreStruckThroughInRedAndBlue) {
    const std::vector<DrawCall> red = LinesColoured(Colors::Red);
    const std::vector<DrawCall> blue = LinesColoured(Colors::Blue);
    // Red: G (level 2, the circled Ｃ) at 277 + R(12 * 1.5); V (Ｅ) at x0 + R(em (ce - 0.5));
    // Q (level 3) at 277 + R(12 * 15.5); M (level 4) at 277 + R(12 * 27.5); group 3's Q again.
    const std::vector<ExpectedBox> expectedRed{{295, 51, 295, 73},
                                               {391, 51, 391, 73},
                                               {463, 51, 463, 73},
                                               {607, 51, 607, 73},
                                               {463, 95, 463, 117}};
    const std::vector<ExpectedBox> expectedBlue{{391, 51, 391, 73}};
    ASSERT_EQ(red.size(), expectedRed.size());
    ASSERT_EQ(blue.size(), expectedBlue.size());
    for (size_t i = 0; i < red.size(); ++i) {
        EXPECT_TRUE(SameBox(red[i], expectedRed[i])) << i;
    }
    EXPECT_TRUE(SameBox(blue[0], expectedBlue[0]));
}

TEST_F(GroupMatchTableTest, ResultCirclesMarkLmAndH) {
    ExpectShapes(canvas, CallKind::Ellipse,
                 {{260, 57, 273, 70},     // group 1: L
                  {236, 79, 249, 92},     // group 2: H
                  {248, 101, 261, 114}}); // group 3: m, from xH + em - 1 to xH + 2 em
}

TEST_F(GroupMatchTableTest, HeadingBandWithLevelsOfBothScores) {
    ExpectShapes(canvas, CallKind::Rectangle, {{6, 6, 626, 52}, {51, 51, 626, 74}});
    ExpectTexts(canvas, {{301, 8, "Ｇ"},    // xc = 277 + R(12 * 2)
                         {296, 36, "(  )"}, // 277 + R(12 * 1.5) + 1
                         {301, 23, "Ｃ"},   // aptitude level index 2, red
                         {301, 36, "Ｂ"},   // adjusted level, blue
                         {469, 8, "Ｑ"},    // cj = 16.5
                         {469, 36, "Ｃ"},   // adjusted level index 2
                         {535, 8, "Ｐ"}});  // cj = 22
    const DrawCall aptitude = canvas.TextsEqual(Sjis("Ｃ"))[0];
    EXPECT_EQ(aptitude.State.FontColor, Colors::Red);
    ExpectShapes(canvas, CallKind::Ellipse, {{301, 22, 314, 35}, {469, 35, 482, 48}});
    EXPECT_TRUE(Find(canvas, CallKind::Ellipse, {469, 22, 482, 35}).empty()); // Q: lower Ｃ
    ExpectShapes(canvas, CallKind::Line,
                 {{277, 6, 277, 931},
                  {457, 6, 457, 931},
                  {277, 19, 625, 19},
                  {6, 6, 6, 931},
                  {51, 6, 51, 931},
                  {233, 6, 233, 931},
                  {625, 6, 625, 931}});
    EXPECT_EQ(canvas.State().FontColor, Colors::Black);
    EXPECT_EQ(canvas.State().PenColor, Colors::Black);
}

TEST_F(GroupMatchTableTest, AreaColumnHeadingsAndLegend) {
    ExpectTexts(canvas, {{13, 13, "職 業"},
                         {13, 28, "領 域"},
                         {106, 21, "適 性 職 業 群"},
                         {240, 13, "照 合"},
                         {240, 28, "結 果"},
                         {10, 51, " 1"},
                         {10, 55, "　 農林"}, // area 1 starts with k = 0
                         {10, 66, " 林業"},
                         {10, 95, " 2"},
                         {10, 110, "　 運搬,"},
                         {10, 143, "易 技 能"},
                         {10, 561, "　コミュ"},
                         {10, 821, "13"},
                         {51, 931,
                          "照合結果　　Ｈ：基準を満たしている　　ｍ：基準をほぼ満たしている"
                          "　　Ｌ：基準を満たしていない"}});
    EXPECT_EQ(FirstText(canvas, "職 業").State.FontName, Sjis("ＭＳ Ｐ明朝"));
    EXPECT_EQ(FirstText(canvas, "職 業").State.FontHeight, -10);
    ExpectShapes(canvas, CallKind::Line, {{6, 95, 51, 95}, {6, 931, 51, 931}});
}

TEST(GroupMatchTableCriteria, OutOfColumnCriteriaAreLimitedToTheColumn) {
    ScoreSheet sheet;
    sheet.Table.Jobs[0].Criteria = {9, -3, 0, 0, 0, 0, 0, 0, 7}; // G -> 5, V -> 0, M -> 2
    sheet.AptLevel.fill(0);
    sheet.AdjLevel.fill(0);
    sheet.Table.Jobs[1].Name = std::string(200, 'N');
    RecordingCanvas canvas;
    DrawGroupMatchTable(canvas, ScreenContext(), sheet);
    ExpectTexts(
        canvas,
        {{277, 58, "ＢＣＣＤＥ"}, {601, 58, "ＤＥ"}, {84, 80, std::string(200, 'N').c_str()}});
    EXPECT_FALSE(Find(canvas, CallKind::Rectangle, {337, 51, 398, 74}).empty()); // V fully grey
    EXPECT_FALSE(Find(canvas, CallKind::Rectangle, {277, 51, 278, 74}).empty()); // G: no grey
}

} // namespace
