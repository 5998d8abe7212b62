#include "graphics/ComparisonPage.h"
#include "RecordingCanvas.h"
#include "graphics/UGraphBase.h"
#include "text/CoreTexts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using CoreTexts::Sjis;

// A class whose every aptitude has the mean `tenths` / 10 and `count` examinees at level Ａ.
LabelledSummary ClassWithMean(const char* label, int64_t tenths, int32_t count) {
    LabelledSummary labelled{Sjis(label), Sjis("高校以上用"), {}};
    labelled.Summary.Examinees = count;
    for (AptitudeSummary& s : labelled.Summary.Aptitudes) {
        s.Count = count;
        s.MeanTenths = tenths;
        s.SdTenths = 55;
        s.Levels[0] = count;
    }
    return labelled;
}

// Each class's means are a line of its own colour in one chart, all together a black one; the
// table gives each class's figures in its own block of rows, under its aptitude's column.
TEST(ComparisonPageTest, EachClassIsALineOfItsColourAndABlockOfTheTable) {
    const std::vector<LabelledSummary> classes{ClassWithMean("一組", 904, 3),
                                               ClassWithMean("二組", 1206, 1)};
    const LabelledSummary all = ClassWithMean("全体", 979, 4);
    RecordingCanvas canvas;
    ComposeComparisonPage(canvas, 1123, 794, {classes, all, false});
    const ComparisonPageLayout layout = LayOutComparisonPage(1123, 794);
    const auto lines = canvas.CallsOf(CallKind::Polyline);
    ASSERT_EQ(lines.size(), 3u);
    const std::vector<std::pair<CanvasColor, int32_t>> expected{
        {ComparisonColor(0), 90}, {ComparisonColor(1), 121}, {Colors::Black, 98}};
    for (size_t k = 0; k < lines.size(); ++k) {
        EXPECT_EQ(lines[k].State.PenColor, expected[k].first) << k;
        ASSERT_EQ(lines[k].Points.size(), static_cast<size_t>(AptitudeCount));
        for (int a = 0; a < AptitudeCount; ++a) {
            const CanvasPoint p = ProfilePoint(layout.Profile, a, expected[k].second);
            EXPECT_EQ(lines[k].Points[static_cast<size_t>(a)].X, p.X);
            EXPECT_EQ(lines[k].Points[static_cast<size_t>(a)].Y, p.Y) << k << " " << a;
        }
    }
    const ComparisonTableGrid g = LayOutComparisonTable(layout.Table, classes.size());
    // Row 1 + 8 * block: the block's 平均 row; the next one its 標準偏差; then the levels.
    for (const auto& [block, mean, levelA] :
         {std::tuple{0, "90.4", "3"}, std::tuple{1, "120.6", "1"}, std::tuple{2, "97.9", "4"}}) {
        const int32_t meanRow = layout.Table.Top + (1 + 8 * block) * g.RowHeight;
        for (int a = 0; a < AptitudeCount; ++a) {
            const auto within = [&](const DrawCall& text, int rowsDown) {
                const int32_t top = meanRow + rowsDown * g.RowHeight;
                return text.X1 > g.ColumnX[static_cast<size_t>(2 + a)] &&
                       text.X1 < g.ColumnX[static_cast<size_t>(3 + a)] && text.Y1 >= top &&
                       text.Y1 < top + g.RowHeight;
            };
            const auto means = canvas.TextsEqual(mean);
            EXPECT_EQ(std::count_if(means.begin(), means.end(),
                                    [&](const DrawCall& t) { return within(t, 0); }),
                      1)
                << block << " " << a;
            const auto counts = canvas.TextsEqual(levelA);
            EXPECT_TRUE(std::any_of(counts.begin(), counts.end(),
                                    [&](const DrawCall& t) { return within(t, 2); }))
                << block << " " << a;
        }
    }
    EXPECT_TRUE(canvas
                    .TextsEqual(Sjis("※ 換算表の異なるファイルがあります（換算表の欄）。"
                                     "平均は同じ換算表どうしで比べてください"))
                    .empty());
    RecordingCanvas differing;
    ComposeComparisonPage(differing, 1123, 794, {classes, all, true});
    EXPECT_EQ(differing
                  .TextsEqual(Sjis("※ 換算表の異なるファイルがあります（換算表の欄）。"
                                   "平均は同じ換算表どうしで比べてください"))
                  .size(),
              1u);
}

} // namespace
