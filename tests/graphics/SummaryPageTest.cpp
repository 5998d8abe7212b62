#include "TestSupport.h"

#include "graphics/SummaryPage.h"
#include "graphics/UGraphBase.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A text call's cell with the recording canvas's metrics.
struct Cell {
    int32_t X1, Y1, X2, Y2;
};
Cell CellOf(const DrawCall& call) {
    const int32_t em = std::abs(call.State.FontHeight);
    return {call.X1, call.Y1, call.X1 + static_cast<int32_t>(call.Text.size()) * em / 2,
            call.Y1 + em};
}
bool Inside(const DrawCall& call, const GraphContext& area) {
    return call.X1 >= area.Left && call.X1 < area.Right && call.Y1 >= area.Top &&
           call.Y1 < area.Bottom;
}

// Every pair of texts drawn with their top-left corner inside `area` is checked for overlap.
void ExpectNoTextOverlaps(const RecordingCanvas& canvas, const GraphContext& area) {
    std::vector<DrawCall> texts;
    for (const DrawCall& call : canvas.CallsOf(CallKind::Text)) {
        if (Inside(call, area) && !call.Text.empty()) {
            texts.push_back(call);
        }
    }
    ASSERT_GT(texts.size(), 20u);
    for (size_t i = 0; i < texts.size(); ++i) {
        const Cell a = CellOf(texts[i]);
        EXPECT_LE(a.X2, area.Right) << texts[i].Text;
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const Cell b = CellOf(texts[j]);
            const bool apart = a.X2 <= b.X1 || b.X2 <= a.X1 || a.Y2 <= b.Y1 || b.Y2 <= a.Y1;
            EXPECT_TRUE(apart) << texts[i].Text << " at " << a.X1 << "," << a.Y1 << " / "
                               << texts[j].Text << " at " << b.X1 << "," << b.Y1;
        }
    }
}

// A class as big as the counts can go, with the longest figures and names.
ClassSummary HugeClass() {
    ClassSummary summary;
    summary.Examinees = 2000000000;
    summary.Skipped = 2000000000;
    for (AptitudeSummary& s : summary.Aptitudes) {
        s.Count = summary.Examinees;
        s.MeanTenths = s.AdjustedMeanTenths = -9999999;
        s.SdTenths = s.AdjustedSdTenths = 9999999;
        s.Min = -2147483647;
        s.Max = 2147483647;
        s.Levels.fill(2000000000);
        s.AdjustedLevels.fill(2000000000);
    }
    for (GroupSummary& group : summary.Groups) {
        group.Name = Sjis("職業職業職業職業職業職業"); // 12 full-width letters, the sheet's width
        group.Counts = {2000000000, 2000000000, 2000000000};
    }
    return summary;
}

TEST(SummaryPageTest, AreasAreProportionsOfThePage) {
    const SummaryPageLayout layout = LayOutSummaryPage(3508, 2480);
    const struct {
        const GraphContext& Area;
        ExpectedBox Box;
    } expected[] = {
        {layout.Heading, {175, 62, 1666, 310}},
        {layout.Table, {175, 372, 1666, 1364}},
        {layout.Profile, {461, 1488, 1666, 2356}}, // where the report page has its chart
        {layout.Groups, {1929, 248, 3157, 2418}},  // and its group sheet
    };
    for (const auto& e : expected) {
        EXPECT_EQ(e.Area.Left, e.Box.X1);
        EXPECT_EQ(e.Area.Top, e.Box.Y1);
        EXPECT_EQ(e.Area.Right, e.Box.X2);
        EXPECT_EQ(e.Area.Bottom, e.Box.Y2);
    }
}

TEST(SummaryPageTest, TableColumnsFollowTheirWidestTexts) {
    GraphContext area;
    area.Left = 100;
    area.Top = 0;
    area.Right = 600;
    area.Bottom = 400;
    ClassSummary small;
    small.Examinees = 3;
    const SummaryTableGrid g = LayOutSummaryTable(area, small);
    EXPECT_EQ(g.RowHeight, 20);
    EXPECT_EQ(g.Em, 12); // 0.6 of a row; the columns leave room
    EXPECT_EQ(g.ColumnX.front(), 100);
    EXPECT_EQ(g.ColumnX.back(), 600);
    // Widest texts in half ems, + 2: letter 4, kind 6 ("得点"), mean 6 ("平均"), sd 10, lowest
    // and highest 6, levels 4, 4, 6 ("上Ｃ"), 6, 4, 4: 66 in all.
    EXPECT_EQ(g.ColumnX[1], 100 + 500 * 4 / 66);
    EXPECT_EQ(g.ColumnX[4], 100 + 500 * 26 / 66);
    EXPECT_EQ(g.ColumnX[7], 100 + 500 * 42 / 66);

    const SummaryTableGrid huge = LayOutSummaryTable(area, HugeClass());
    EXPECT_LT(huge.Em, g.Em); // ten-digit counts need a smaller font
    for (size_t c = 6; c < 12; ++c) {
        // ten digits (5 em) and half an em of room
        EXPECT_GE(2 * (huge.ColumnX[c + 1] - huge.ColumnX[c]), 11 * huge.Em) << c;
    }
}

TEST(SummaryPageTest, NothingOverlapsAtAnyExamineeCount) {
    for (const int32_t width : {615, 1123, 3508, 7016}) {
        const int32_t height = width * 1000 / 1414;
        const SummaryHeading heading{"2003/02/14", Sjis(std::string(200, 'X').c_str()),
                                     Sjis("採点者の名前")};
        RecordingCanvas canvas;
        ComposeSummaryPage(canvas, width, height, HugeClass(), heading);
        const SummaryPageLayout layout = LayOutSummaryPage(width, height);
        ExpectNoTextOverlaps(canvas, layout.Table);
        GraphContext groupRows = layout.Groups;
        groupRows.Left = LayOutGroupTable(layout.Groups).RowsLeft;
        ExpectNoTextOverlaps(canvas, groupRows);
        for (const DrawCall& call : canvas.CallsOf(CallKind::Text)) {
            if (Inside(call, layout.Heading)) {
                EXPECT_LE(CellOf(call).X2, layout.Heading.Right) << call.Text;
            }
        }
    }
}

TEST(SummaryPageTest, ProfileShowsTheMeansAndABarFromLowestToHighest) {
    ClassSummary summary;
    summary.Examinees = 2;
    for (AptitudeSummary& s : summary.Aptitudes) {
        s.Count = 2;
        s.MeanTenths = 1004; // plotted at 100
        s.AdjustedMeanTenths = 1105;
        s.Min = 80;
        s.Max = 120;
    }
    RecordingCanvas canvas;
    ComposeSummaryPage(canvas, 1123, 794, summary, {});
    const GraphContext profile = LayOutSummaryPage(1123, 794).Profile;
    const auto lines = canvas.CallsOf(CallKind::Polyline);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].State.PenColor, Colors::Red);
    EXPECT_EQ(lines[1].State.PenColor, Colors::Blue);
    for (int a = 0; a < AptitudeCount; ++a) {
        const auto i = static_cast<size_t>(a);
        EXPECT_EQ(lines[0].Points[i].Y, ProfilePoint(profile, a, 100).Y);
        EXPECT_EQ(lines[1].Points[i].Y, ProfilePoint(profile, a, 110).Y); // 110.5, to even
        const CanvasPoint high = ProfilePoint(profile, a, 120);
        const CanvasPoint low = ProfilePoint(profile, a, 80);
        const auto bars = canvas.CallsOf(CallKind::Rectangle);
        const bool found = std::any_of(bars.begin(), bars.end(), [&](const DrawCall& bar) {
            return bar.Y1 == high.Y && bar.Y2 == low.Y + 1 && bar.X1 < high.X && bar.X2 > high.X;
        });
        EXPECT_TRUE(found) << a;
    }

    RecordingCanvas empty;
    ComposeSummaryPage(empty, 1123, 794, ClassSummary{}, {});
    EXPECT_TRUE(empty.CallsOf(CallKind::Polyline).empty());
    EXPECT_FALSE(empty.TextsEqual(Sjis("評価段階")).empty()); // the chart itself stays
}

TEST(SummaryPageTest, HeadingAndGroupRowsTellTheFigures) {
    ClassSummary summary;
    summary.Examinees = 12;
    summary.Skipped = 1;
    summary.Groups[4].Name = Sjis("販売");
    summary.Groups[4].Counts = {7, 4, 1};
    RecordingCanvas canvas;
    ComposeSummaryPage(canvas, 1123, 794, summary,
                       {"2003/02/14", Sjis("第一中学 3年"), Sjis("山田")});
    EXPECT_FALSE(canvas
                     .TextsEqual(Sjis("実施日 2003/02/14　　採点者 山田　　受検者 12 人"
                                      "（空の行 1 を除く）"))
                     .empty());
    EXPECT_FALSE(canvas.TextsEqual(Sjis("対象者 第一中学 3年")).empty());
    const GroupTableLayout t = LayOutGroupTable(LayOutSummaryPage(1123, 794).Groups);
    const DrawCall name = FirstText(canvas, "販売");
    EXPECT_EQ(name.X1, t.NameLeft);
    EXPECT_EQ(name.Y1, t.RowsTop + 4 * t.RowHeight + t.TextOffset);
    const int32_t column = (t.Right - t.NameRight) / 3;
    for (const auto& [text, k] : {std::pair{"7", 1}, std::pair{"4", 2}, std::pair{"1", 3}}) {
        const int32_t right = t.NameRight + k * column; // C++17 lambdas cannot capture k
        const auto calls = canvas.TextsEqual(text);
        const bool found = std::any_of(calls.begin(), calls.end(), [&](const DrawCall& call) {
            return call.Y1 == name.Y1 && call.X1 + t.Em / 2 + t.Em / 2 == right;
        });
        EXPECT_TRUE(found) << text;
    }
    // Bars of 7/12, 4/12 and 1/12 of a column less an em.
    const auto bars =
        Find(canvas, CallKind::Rectangle,
             {t.NameRight + t.Em / 2, t.RowsTop + 4 * t.RowHeight + 2,
              t.NameRight + t.Em / 2 + (column - t.Em) * 7 / 12 + 1, t.RowsTop + 5 * t.RowHeight});
    EXPECT_EQ(bars.size(), 1u);
}

} // namespace
