/*
 * Tests the report page without pixels: its layout as numbers, and its drawing as the list of
 * calls that a RecordingCanvas collects. For comparing whole pages, PageCalls composes one and
 * turns each call into a string with the attributes that matter to it; the strings are then
 * compared in order or as sorted lists. That is how the page drawn in two parts, ground and marks,
 * is held against the page drawn in one go. The last test sends extreme values and boxes through
 * the same drawing functions.
 */
#include "TestSupport.h"

#include "graphics/ReportPage.h"
#include "graphics/UGraphBase.h"
#include "scoring/Computation.h"

#include <algorithm>
#include <climits>

namespace {

TEST(ReportPageTest, ContextsAreProportionsOfThePage) {
    const std::array<int32_t, 18> scores{1,  2,  3,  4,  5,  6,  7,  8,  9,
                                         10, 11, 12, 13, 14, 15, 16, 17, 18};
    const ReportPageLayout layout = LayOutReportPage(3508, 2480, 11.811f, scores);
    // The contexts are held by reference, so the layout has to outlive this table.
    const struct {
        const GraphContext& Context;
        ExpectedBox Box;
        float Scale;
    } expected[] = {
        {layout.Record, {175, 248, 1666, 1488}, 2480 / 1200.0f},
        {layout.Profile, {461, 1488, 1666, 2356}, 2480 / 720.0f}, // 35080 div 76 = 461
        {layout.Groups, {1929, 248, 3157, 2418}, 2480 / 1200.0f},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(e.Context.Left, e.Box.X1);
        EXPECT_EQ(e.Context.Top, e.Box.Y1);
        EXPECT_EQ(e.Context.Right, e.Box.X2);
        EXPECT_EQ(e.Context.Bottom, e.Box.Y2);
        EXPECT_FLOAT_EQ(e.Context.Scale, e.Scale);
        EXPECT_FLOAT_EQ(e.Context.PixelsPerMm, 11.811f);
    }
    EXPECT_EQ(layout.Record.Scores, scores);
    EXPECT_EQ(layout.Profile.Scores, scores);
    // The group sheet is given no scores: its array stays zero although the layout was called with
    // 1 to 18.
    EXPECT_EQ(layout.Groups.Scores, (std::array<int32_t, 18>{}));
}

TEST(ReportPageTest, WhitePageThenTheFourSheetsInOrderThenTheFrameOnTop) {
    ScoreSheet sheet;
    ComputeAptitudes(sheet);
    RecordingCanvas canvas;
    ComposeReportPage(canvas, 1123, 794, 3.78f, sheet, "7", Sjis("名前"));
    const auto& calls = canvas.Calls();
    ASSERT_GE(calls.size(), 2u);
    // The first call must cover the full page in solid white, or earlier content of the device
    // would show through.
    EXPECT_TRUE(SameBox(calls.front(), {0, 0, 1123, 794}));
    EXPECT_EQ(calls.front().State.BrushStyleNow, BrushStyle::Solid);
    EXPECT_EQ(calls.front().State.BrushColor, Colors::White);
    // The pitch is already set when the first rectangle is drawn, so it is in force before any
    // text.
    EXPECT_EQ(calls.front().State.Pitch, FontPitch::Fixed);
    EXPECT_TRUE(SameBox(calls.back(), {0, 0, 1123, 794}));
    EXPECT_EQ(calls.back().Kind, CallKind::Rectangle);
    // The closing frame covers the same box as the white ground, so a solid brush here would wipe
    // out the finished sheets.
    EXPECT_EQ(calls.back().State.BrushStyleNow, BrushStyle::Clear);

    // Gives the position of the first call with this text, or the number of calls if there is
    // none.
    const auto firstIndex = [&](const char* utf8) {
        const std::string text = Sjis(utf8);
        return std::find_if(calls.begin(), calls.end(),
                            [&](const DrawCall& call) { return call.Text == text; }) -
               calls.begin();
    };
    const auto profile = firstIndex("評価段階");
    const auto record = firstIndex("結　果　記　録　表");
    const auto header = firstIndex("適 性 職 業 群 整 理 表");
    const auto table = firstIndex("ＨｍＬ");
    EXPECT_LT(profile, record);
    EXPECT_LT(record, header);
    EXPECT_LT(header, table);
    // A text that is missing would have the index calls.size(). As each index is below the next
    // and the last is below the size, this line proves that the four texts were all found.
    EXPECT_LT(table, static_cast<long>(calls.size()));
    // Empty examinee: scores 0 and 8, 10, 12; every level Ｅ.
    EXPECT_EQ(canvas.TextsEqual(Sjis("( Ｅ )")).size(), 9u);
    EXPECT_EQ(canvas.TextsEqual("    12").size(), 2u);
}

std::string ColorText(CanvasColor color) {
    return std::to_string(color.Red) + "." + std::to_string(color.Green) + "." +
           std::to_string(color.Blue) + " ";
}

// A call with the attributes that it draws with, as text to compare: a text its font, colour
// and background; a shape its pen, and for a rectangle or an ellipse its brush.
std::string Described(const DrawCall& call) {
    const CanvasState& s = call.State;
    std::string text = std::to_string(static_cast<int>(call.Kind)) + " " + std::to_string(call.X1) +
                       "," + std::to_string(call.Y1) + "," + std::to_string(call.X2) + "," +
                       std::to_string(call.Y2) + " " + call.Text + " ";
    for (const CanvasPoint& point : call.Points) {
        text += std::to_string(point.X) + "," + std::to_string(point.Y) + " ";
    }
    const std::string brush =
        std::to_string(static_cast<int>(s.BrushStyleNow)) + " " + ColorText(s.BrushColor);
    if (call.Kind == CallKind::Text) {
        return text + brush + s.FontName + std::to_string(s.FontHeight) +
               std::to_string(static_cast<int>(s.Pitch)) + " " + ColorText(s.FontColor);
    }
    text += std::to_string(static_cast<int>(s.PenStyleNow)) + " " + std::to_string(s.PenWidth) +
            " " + ColorText(s.PenColor);
    // Lines and polylines have no inside, so their brush is left out.
    return call.Kind == CallKind::Rectangle || call.Kind == CallKind::Ellipse ? text + brush : text;
}

std::vector<std::string> PageCalls(const ScoreSheet& sheet, const std::string& number,
                                   const std::string& name, GraphParts parts) {
    RecordingCanvas canvas;
    // The page is landscape A4 at about 600 dpi, large enough that neighbouring lines do not fall
    // on the same coordinates through rounding.
    ComposeReportPage(canvas, 7017, 4958, 23.6f, sheet, number, name, parts);
    std::vector<std::string> calls;
    for (const DrawCall& call : canvas.Calls()) {
        calls.push_back(Described(call));
    }
    return calls;
}

// Whether `part` is `whole` with some calls left out, in the same order.
bool IsSubsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    auto at = whole.begin();
    for (const std::string& call : part) {
        at = std::find(at, whole.end(), call);
        if (at == whole.end()) {
            return false;
        }
        // Stepping past the match keeps one call from serving twice: "a, a" is not found in "a,
        // b".
        ++at;
    }
    return true;
}

// The ground and then the marks draw the whole page, each call with the attributes it has in
// the whole page; the marks draw again, over the ground, only lines of the ground (the edges
// that cover the ends of marks in the whole page). The ground is the same for every examinee
// of a table, so one drawing of it serves them all.
TEST(ReportPageTest, GroundThenMarksDrawTheWholePage) {
    ScoreSheet sheet;
    sheet.RawEntry.fill("7");
    ComputeAptitudes(sheet);
    // The levels are set after the computation so that these values stand. Each array runs through
    // 0 to 4, and the two run in opposite directions, so the pairs differ.
    sheet.AptLevel = {0, 1, 2, 3, 4, 0, 1, 2, 3};
    sheet.AdjLevel = {4, 3, 2, 1, 0, 4, 3, 2, 1};
    for (size_t g = 0; g < JobCount; ++g) {
        sheet.Table.Jobs[g].Name = Sjis("職業") + std::to_string(g);
        // The criteria cycle through 0 to 3 from one job to the next.
        sheet.Table.Jobs[g].Criteria.fill(static_cast<int32_t>(g % 4));
    }
    const auto whole = PageCalls(sheet, "0123", Sjis("名前"), GraphParts::All);
    const auto ground = PageCalls(sheet, "0123", Sjis("名前"), GraphParts::Ground);
    const auto marks = PageCalls(sheet, "0123", Sjis("名前"), GraphParts::Marks);
    EXPECT_TRUE(IsSubsequence(ground, whole));
    std::vector<std::string> redrawn;
    std::vector<std::string> drawn = ground;
    // A mark counts as new while the whole page has more copies of it than have been drawn so far,
    // and otherwise as redrawn. If the whole page has a call twice, the ground once and the marks
    // twice, the first mark is new and the second is redrawn.
    for (const std::string& call : marks) {
        (std::count(whole.begin(), whole.end(), call) > std::count(drawn.begin(), drawn.end(), call)
             ? drawn
             : redrawn)
            .push_back(call);
    }
    // The parts draw in another order than the whole page, so both lists are sorted. Equal lists
    // then mean the same calls, each the same number of times.
    std::vector<std::string> sortedWhole = whole;
    std::sort(sortedWhole.begin(), sortedWhole.end());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, sortedWhole);
    // The band's lower edge (a rectangle's edge in the ground) and the 39 rows' upper edges.
    EXPECT_EQ(redrawn.size(), JobCount);
    // The band's edge has no line call of its own in the ground, which leaves one fewer than the
    // redrawn lines to be found there exactly once.
    EXPECT_EQ(std::count_if(redrawn.begin(), redrawn.end(),
                            [&ground](const std::string& call) {
                                return std::count(ground.begin(), ground.end(), call) == 1;
                            }),
              JobCount - 1);
    for (const std::string& call : redrawn) {
        // The string starts with the call's kind as a number, and 1 is Line.
        EXPECT_EQ(call.substr(0, 2), "1 ") << "a line";
        // The ending " 0 1 0.0.0 " is 11 characters long: pen style, width and colour. A change to
        // the format in Described must be followed here.
        EXPECT_EQ(call.substr(call.size() - 11), " 0 1 0.0.0 ") << "solid black, 1 pixel";
    }

    // The table is kept while entries, levels, number and name change. The ground must stay the
    // same and the marks must not, which shows that nothing personal is drawn in the ground.
    ScoreSheet other = sheet;
    other.RawEntry.fill("30");
    ComputeAptitudes(other);
    other.AptLevel.fill(2);
    EXPECT_EQ(PageCalls(other, "9", Sjis("他の人"), GraphParts::Ground), ground);
    EXPECT_NE(PageCalls(other, "9", Sjis("他の人"), GraphParts::Marks), marks);
}

TEST(ReportPageTest, DegenerateRectanglesAndWildValuesNeverFail) {
    ScoreSheet sheet;
    sheet.RawEntry.fill(std::string(300, '9'));
    // The levels go below 0 and above 4, up to the limits of the integer type, with ordinary ones
    // in between.
    sheet.AptLevel = {-4, 9, 2, 2, 2, 2, 2, 2, INT32_MAX};
    sheet.AdjLevel = {INT32_MIN, 6, 2, 2, 2, 2, 2, 2, 100};
    sheet.ConvScore.fill(INT32_MIN);
    for (TJob& job : sheet.Table.Jobs) {
        job.Criteria.fill(INT32_MAX);
        job.Name = std::string(500, 'x');
    }
    const ExpectedBox rectangles[] = {
        {0, 0, 0, 0}, {100, 100, 50, 50}, {5, 5, 6, 6}, {-50, -50, 10, 10}, {0, 0, 100000, 100000}};
    for (const ExpectedBox& box : rectangles) {
        GraphContext context;
        context.Left = box.X1;
        context.Top = box.Y1;
        context.Right = box.X2;
        context.Bottom = box.Y2;
        // Both halves of the 18 scores hold extremes, as each of the chart's two lines must be
        // kept in bounds.
        context.Scores = {INT32_MIN, INT32_MAX, -1000, 100000, 0, 0, 0, 0, 0,
                          INT32_MAX, INT32_MIN, 5000,  -5000,  0, 0, 0, 0, 0};
        RecordingCanvas canvas;
        DrawResultRecordSheet(canvas, context, sheet);
        DrawAptitudeProfile(canvas, context);
        DrawGroupSheetHeader(canvas, context, std::string(1000, '1'), std::string());
        DrawGroupMatchTable(canvas, context, sheet);
        ComposeReportPage(canvas, box.X2, box.Y2, 1.0f, sheet, "", std::string(1000, 'n'));
        // Even an empty box must yield its calls: sheets are drawn however small they are, not
        // skipped.
        EXPECT_GT(canvas.Calls().size(), 100u);
        // Extreme scores stay on the chart (the first two lines are the chart's own).
        const std::vector<DrawCall> lines = canvas.CallsOf(CallKind::Polyline);
        ASSERT_GE(lines.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            for (const CanvasPoint& point : lines[i].Points) {
                // The minimum and maximum are needed for the inverted box: with Y from 100 to 50
                // the points may lie between 49 and 101, one pixel of slack on either side.
                EXPECT_GE(point.Y, std::min(box.Y1, box.Y2) - 1);
                EXPECT_LE(point.Y, std::max(box.Y1, box.Y2) + 1);
            }
        }
    }
}

} // namespace
