// Result record sheet on the rectangle (100, 200, 1200, 1670): cw = 100, rh = 70, u = 10, so
// X(c) = 100 + 100c, Y(r) = 200 + 70r, Y3 = 220, Y4 = 221, Y5 = 200 + R(17.5) = 218.
#include "TestSupport.h"

#include "graphics/UGraphBase.h"

#include <algorithm>

namespace {

// Gives a grid of whole numbers: 1100 / 11 columns = 100 and 1470 / 21 rows = 70, so the positions
// expected below can be worked out by hand. The first nine Scores belong to the nine aptitudes in
// column order, the last nine are the adjusted ones. The adjusted ones are higher by 8, 8, 8, 8,
// 10, 10, 10, 12 and 12, the same additions that the sheet prints.
GraphContext SheetContext() {
    GraphContext context;
    context.Left = 100;
    context.Top = 200;
    context.Right = 1200;
    context.Bottom = 1670;
    context.Scores = {100, -7, 0, 0, 0, 0, 0, 0, 0, 108, 1, 8, 8, 10, 10, 10, 12, 12};
    return context;
}

// Chosen for the edge cases of the fields: an entry longer than its field, empty entries, one that
// is no number, and a converted score of 0, which must be printed. RawEntry and ConvScore are not
// indexed alike: RawEntry holds three trials for 器１ (11 to 13) and 器２ (14 to 16), while the
// converted score of 器１ is ConvScore[14].
ScoreSheet SampleSheet() {
    ScoreSheet sheet;
    sheet.RawEntry[0] = "1234567"; // longer than the field: printed whole
    sheet.RawEntry[2] = "35";
    sheet.RawEntry[11] = "12"; // 器１: 12, empty, invalid
    sheet.RawEntry[13] = "x";
    sheet.RawEntry[14] = "3";
    sheet.RawEntry[15] = "4";
    sheet.RawEntry[16] = "5";
    sheet.RawEntry[17] = "20";
    sheet.RawEntry[18] = "30";
    sheet.ConvScore[0] = 101;
    sheet.ConvScore[9] = 55;
    sheet.ConvScore[14] = 0;
    // Level indexes 2 and 3 both print Ｃ, so G and V differ only by the circle. In AdjLevel index
    // 1 is Ｂ and 2 the Ｃ to circle.
    sheet.AptLevel = {2, 3, 5, 5, 5, 5, 5, 5, 5};
    sheet.AdjLevel = {1, 2, 5, 5, 5, 5, 5, 5, 5};
    return sheet;
}

// The sheet is drawn once before each test, on a canvas of the test's own, so the counts of calls
// below are those of a single drawing.
class ResultRecordSheetTest : public ::testing::Test {
protected:
    void SetUp() override { DrawResultRecordSheet(canvas, SheetContext(), SampleSheet()); }
    RecordingCanvas canvas;
};

// Labels of a row start at Y4 + 70r: １ at 221 + 2 * 70 = 361, １０ at 221 + 11 * 70 = 991, 器４ at 221
// + 16 * 70 = 1341. The aptitude letters stand twice, above the boxes and again above the summary.
TEST_F(ResultRecordSheetTest, TitleCaptionsAndLabelsStandOnTheGrid) {
    ExpectTexts(canvas, {
                            {700, 100, "結　果　記　録　表"},
                            {120, 230, " 検"},
                            {120, 260, " 査"},
                            {120, 290, " 名"},
                            {750, 221, "  換　　　　　算　　　　　点"}, // R(40u + 3.5cw), no Left
                            {300, 256, "　粗　点"},
                            {110, 1425, " 適性能 得点"},
                            {110, 1516, " 評 価 段 階"},
                            {110, 1600, "(加算評価段階)"},
                            {310, 1565, "+ 8"}, // XC = 100 + R((100 - 40) / 2) = 130
                            {610, 1565, "+ 8"},
                            {710, 1565, "+10"},
                            {910, 1565, "+10"},
                            {1010, 1565, "+12"},
                            {1110, 1565, "+12"},
                            {330, 291, "Ｇ"},
                            {330, 1390, "Ｇ"},
                            {1130, 291, "Ｍ"},
                            {110, 361, " １"},
                            {110, 991, "１０"},
                            {110, 1341, "器４"},
                        });
    // Font heights are multiples of u = 10, with a negative sign: 7u for the title, 3u for the
    // caption, 2u for the additions.
    EXPECT_EQ(FirstText(canvas, "結　果　記　録　表").State.FontHeight, -70);
    EXPECT_EQ(FirstText(canvas, " 検").State.FontHeight, -30);
    EXPECT_EQ(FirstText(canvas, "+12").State.FontHeight, -20);
    EXPECT_EQ(FirstText(canvas, "Ｇ").State.FontName, Sjis("ＭＳ ゴシック"));
    EXPECT_EQ(FirstText(canvas, "(加算評価段階)").State.FontName, Sjis("ＭＳ 明朝"));
}

// Raw and converted scores are padded to six characters and a trial to four within its brackets.
// Rows start at Y5 + 70r, so 器１ stands at 218 + 13 * 70 = 1128. An invalid trial is shown as it
// was typed but counts as 0 in the sum.
TEST_F(ResultRecordSheetTest, RawScoresTrialsAndConvertedScoresUseFixedWidths) {
    ExpectTexts(canvas, {
                            {230, 358, "1234567"},
                            {230, 428, "      "},
                            {230, 498, "    35"},
                            {230, 1128, "    12"}, // 12 + 0 (empty) + 0 ("x")
                            {350, 1128, "(  12)"},
                            {450, 1128, "(    )"},
                            {550, 1128, "(   x)"},
                            {230, 1198, "    12"}, // 3 + 4 + 5
                            {350, 1198, "(   3)"},
                            {230, 1268, "    20"},
                            {230, 1338, "    30"},
                            {900, 358, "   101"},
                            {700, 918, "    55"},
                            {1100, 1128, "     0"},
                        });
    EXPECT_EQ(FirstText(canvas, "   101").State.FontHeight, -50);
}

// The four summary lines stand at Y5 + 70r for r = 17.5, 18.4, 19.3 and 19.9, which gives 1443,
// 1506, 1569 and 1611. V's aptitude level also prints Ｃ but is index 3, so it must stay without a
// circle.
TEST_F(ResultRecordSheetTest, SummaryCirclesOnlyTheUpperC) {
    ExpectTexts(canvas, {
                            {300, 1443, "   100"},
                            {300, 1506, "  Ｃ"},
                            {300, 1569, "   108"},
                            {300, 1611, "( Ｂ )"},
                            {400, 1443, "    -7"},
                            {400, 1506, "  Ｃ"},
                            {400, 1569, "     1"},
                            {400, 1611, "( Ｃ )"},
                            {500, 1506, "  Ｅ"},
                            {500, 1611, "( Ｅ )"},
                        });
    const std::vector<DrawCall> ellipses = canvas.CallsOf(CallKind::Ellipse);
    // The exact count matters: a circle at V's lower Ｃ or at G's Ｂ would make a third.
    ASSERT_EQ(ellipses.size(), 2u);
    EXPECT_TRUE(SameBox(ellipses[0], {330, 1506, 380, 1556})); // G, aptitude level index 2
    EXPECT_TRUE(SameBox(ellipses[1], {430, 1611, 480, 1661})); // V, adjusted level index 2
    for (const DrawCall& ellipse : ellipses) {
        // With a filled brush the ellipse would cover the letter it is to mark.
        EXPECT_EQ(ellipse.State.BrushStyleNow, BrushStyle::Clear);
        EXPECT_EQ(ellipse.State.PenWidth, 1);
    }
}

TEST_F(ResultRecordSheetTest, FrameLeadersBoxesAndGridInTheirOrder) {
    const auto& calls = canvas.Calls();
    // Finds the position of the first call with this kind and box, so that the order of drawing
    // can be compared by index.
    const auto indexOf = [&](CallKind kind, ExpectedBox box) {
        const auto at = std::find_if(calls.begin(), calls.end(), [&](const DrawCall& call) {
            return call.Kind == kind && SameBox(call, box);
        });
        EXPECT_NE(at, calls.end()) << box.X1 << "," << box.Y1 << "," << box.X2 << "," << box.Y2;
        return at - calls.begin();
    };
    // Rectangles are given with right and bottom one beyond the grid line, 1200 + 1 and 1670 + 1,
    // lines without the extra pixel.
    const auto frame = indexOf(CallKind::Rectangle, {100, 200, 1201, 1671});
    const auto leader = indexOf(CallKind::Line, {300, 375, 900, 375});
    const auto box = indexOf(CallKind::Rectangle, {900, 340, 1001, 411});
    const auto testBlock = indexOf(CallKind::Rectangle, {100, 200, 301, 1671});
    const auto strip = indexOf(CallKind::Rectangle, {100, 200, 201, 1391});
    EXPECT_LT(frame, leader);
    // The boxes are filled, so one drawn before the leaders would not hide a leader that crosses
    // it. The leader runs at half the row's height: 200 + 2.5 * 70 = 375.
    EXPECT_LT(leader, box);
    EXPECT_LT(box, testBlock);
    EXPECT_LT(testBlock, strip);
    EXPECT_EQ(calls[leader].State.PenStyleNow, PenStyle::Dotted);
    EXPECT_EQ(calls[box].State.PenWidth, 2);
    EXPECT_EQ(calls[box].State.BrushStyleNow, BrushStyle::Solid);
    EXPECT_EQ(calls[testBlock].State.PenWidth, 1);
    // The strip is drawn last of these five, over the test block, so it must not be filled.
    EXPECT_EQ(calls[strip].State.BrushStyleNow, BrushStyle::Clear);

    // The lines of the summary lie at half rows: r = 17.5, 18.5 and 19.5 give 1425, 1495 and 1565.
    ExpectShapes(canvas, CallKind::Line,
                 {{700, 1145, 1100, 1145}, // 器１ leader, columns 6 to 10
                  {300, 1355, 1000, 1355}, // 器４ leader, columns 2 to 9
                  {100, 340, 300, 340},    // first row line of the test block
                  {100, 1390, 300, 1390},  // r = 17
                  {100, 1110, 1200, 1110},
                  {300, 1425, 1200, 1425},
                  {100, 1390, 1200, 1390},
                  {100, 1495, 1200, 1495},
                  {100, 1565, 1200, 1565}});
    ExpectShapes(canvas, CallKind::Rectangle,
                 {{1100, 1110, 1201, 1181}, // 器１ box in M
                  {300, 900, 401, 971},     // 検査9 box in G
                  {300, 270, 401, 341},     // letter cell G
                  {1100, 270, 1201, 341},   // letter cell M
                  {300, 1390, 401, 1671}}); // summary cell G
    // The dotted pen tells leaders from all other lines, and a pen of width 2 tells score boxes
    // from the other rectangles.
    const auto dotted = std::count_if(calls.begin(), calls.end(), [](const DrawCall& call) {
        return call.Kind == CallKind::Line && call.State.PenStyleNow == PenStyle::Dotted;
    });
    const auto boxes = std::count_if(calls.begin(), calls.end(), [](const DrawCall& call) {
        return call.Kind == CallKind::Rectangle && call.State.PenWidth == 2;
    });
    // There are more boxes than leaders because a row can hold two boxes, as 検査9 does in G and S.
    // The totals also catch a stray or lost shape that the lists above do not name.
    EXPECT_EQ(dotted, 14);
    EXPECT_EQ(boxes, 18);
}

TEST_F(ResultRecordSheetTest, OnlyTheTitleStandsAboveTheRectangleAndTheStateIsLeftAsDocumented) {
    for (const DrawCall& call : canvas.Calls()) {
        // Only Y1 is looked at for a text; shapes are tested at both ends, since a line could be
        // drawn upwards.
        if (call.Y1 < 200 || (call.Kind != CallKind::Text && call.Y2 < 200)) {
            EXPECT_EQ(call.Text, Sjis("結　果　記　録　表"));
        }
    }
    // Whatever is drawn next on the canvas starts from this state, so the dotted pen, the pen of
    // width 2, the solid brush and the Mincho font must all have been replaced by the end.
    const CanvasState& state = canvas.State();
    EXPECT_EQ(state.PenStyleNow, PenStyle::Solid);
    EXPECT_EQ(state.PenWidth, 1);
    EXPECT_EQ(state.PenColor, Colors::Black);
    EXPECT_EQ(state.BrushStyleNow, BrushStyle::Clear);
    EXPECT_EQ(state.FontName, Sjis("ＭＳ ゴシック"));
    EXPECT_EQ(state.FontHeight, -50);
}

TEST(ResultRecordSheetMove, MovingSidewaysMovesAllButTheTwoHeadings) {
    // Left and Right move together, so the column width stays 100 and each position that counts
    // from Left shifts by exactly 37.
    GraphContext moved = SheetContext();
    moved.Left += 37;
    moved.Right += 37;
    RecordingCanvas original;
    RecordingCanvas shifted;
    DrawResultRecordSheet(original, SheetContext(), SampleSheet());
    DrawResultRecordSheet(shifted, moved, SampleSheet());
    // Calls are compared pairwise by index, which needs both drawings to have made the same number
    // of them.
    ASSERT_EQ(original.Calls().size(), shifted.Calls().size());
    // These two are placed without Left, so they stay where they are when the rectangle moves.
    const std::string fixedHeadings[] = {Sjis("  換　　　　　算　　　　　点"), Sjis("　粗　点")};
    for (size_t i = 0; i < original.Calls().size(); ++i) {
        const DrawCall& before = original.Calls()[i];
        const DrawCall& after = shifted.Calls()[i];
        const bool fixed = std::find(std::begin(fixedHeadings), std::end(fixedHeadings),
                                     before.Text) != std::end(fixedHeadings);
        EXPECT_EQ(after.X1, before.X1 + (fixed ? 0 : 37)) << i;
        EXPECT_EQ(after.Y1, before.Y1) << i;
        if (before.Kind != CallKind::Text) {
            EXPECT_EQ(after.X2, before.X2 + 37) << i;
            EXPECT_EQ(after.Y2, before.Y2) << i;
        }
    }
}

// The sheet's rectangle on a 1754 x 1240 page, (87, 124, 833, 744): cw = 746 / 11 = 67.818...,
// rh = 620 / 21 = 29.5238..., u = rh / 7 = 4.2177..., so Y4 = 124 + R(8.857) = 133,
// Y5 = 124 + R(7.381) = 131, and XC = 87 + R((67.818 - 17) / 2) = 112 ("Ｇ" is R(4u) = 17
// wide). Positions of two rounded terms differ here from one rounding of their sum.
TEST(ResultRecordSheetRounding, TwoTermPositionsRoundEachTerm) {
    // Only the rectangle is replaced; the scores, and with them the texts, stay those of the other
    // tests.
    GraphContext context = SheetContext();
    context.Left = 87;
    context.Top = 124;
    context.Right = 833;
    context.Bottom = 744;
    RecordingCanvas canvas;
    DrawResultRecordSheet(canvas, context, SampleSheet());
    // A single rounding would put the third text at 124 + 590 = 714 and the fourth at 124 + 551 =
    // 675, one pixel off each. The grid of the other tests hides this because its column width and
    // row height are whole.
    ExpectTexts(canvas, {
                            {406, 133, "  換　　　　　算　　　　　点"}, // R(168.71 + 237.36)
                            {790, 163, "Ｍ"},            // 112 + R(678.18), 133 + R(29.52)
                            {91, 715, "(加算評価段階)"}, // 133 + R(581.62), not 124 + R(590.48)
                            {223, 674, "  Ｃ"},          // 131 + R(543.24), not 124 + R(550.62)
                        });
    // The circle of G's upper Ｃ: x1 = 87 + R(2.3 cw) = 243, side R(5u) = R(21.09) = 21.
    ExpectShapes(canvas, CallKind::Ellipse, {{243, 674, 264, 695}});
}

} // namespace
