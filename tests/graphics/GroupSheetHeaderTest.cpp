// Header over the rectangle Left = 1000, Top = 240, Bottom = 2640: q = 2400 / 240 = 10.
#include "TestSupport.h"

#include "graphics/UGraphBase.h"

namespace {

TEST(GroupSheetHeaderTest, BoxesCaptionsTextsAndTitle) {
    GraphContext context;
    context.Left = 1000;
    context.Top = 240;
    context.Right = 1; // not read
    context.Bottom = 2640;
    RecordingCanvas canvas;
    DrawGroupSheetHeader(canvas, context, Sjis("１２３"), Sjis("山田　花子"));

    const std::vector<DrawCall> rects = canvas.CallsOf(CallKind::Rectangle);
    // The count is asserted because the next lines index both rectangles.
    ASSERT_EQ(rects.size(), 2u);
    // In units of q the boxes run from Top - 20q = 40 down to Top - 12q = 120, the first from Left
    // + 100q = 2000. Its right edge of 2201 reaches past 2200, where the second starts, so the two
    // share a border.
    EXPECT_TRUE(SameBox(rects[0], {2000, 40, 2201, 120}));
    EXPECT_TRUE(SameBox(rects[1], {2200, 40, 2600, 120}));
    EXPECT_EQ(rects[0].State.BrushStyleNow, BrushStyle::Clear);
    ExpectTexts(canvas, {{2000, 50, "番"},
                         {2000, 80, "号"},
                         {2200, 50, "氏"},
                         {2200, 80, "名"},
                         {2040, 50, "１２３"},
                         {2240, 60, "山田　花子"},
                         {1500, 140, "適 性 職 業 群 整 理 表"}});
    EXPECT_EQ(FirstText(canvas, "番").State.FontHeight, -30);
    EXPECT_EQ(FirstText(canvas, "山田　花子").State.FontHeight, 50); // a cell height
    EXPECT_EQ(FirstText(canvas, "適 性 職 業 群 整 理 表").State.FontHeight, -60);
    EXPECT_EQ(FirstText(canvas, "番").State.FontName, Sjis("ＭＳ 明朝"));
    for (const DrawCall& call : canvas.Calls()) {
        EXPECT_LT(call.Y1, 240); // everything above the table
    }
    // Pen settings stay on the canvas after the call, so the header must leave them black and one
    // wide for whatever is drawn next.
    EXPECT_EQ(canvas.State().PenColor, Colors::Black);
    EXPECT_EQ(canvas.State().PenWidth, 1);
}

} // namespace
