#include "graphics/ComparisonPage.h"
#include "RecordingCanvas.h"
#include "graphics/UGraphBase.h"
#include "text/CoreTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace {

using CoreTexts::Sjis;

// A class scored with `tables` whose every aptitude has the mean `tenths` / 10, the standard
// deviation `sdTenths` / 10 and `count` examinees at level Ａ.
LabelledSummary ClassWithMean(const char* label, int64_t tenths, int32_t count,
                              const char* tables = "高校以上用", int64_t sdTenths = 55) {
    LabelledSummary labelled{Sjis(label), Sjis(tables), {}};
    labelled.Summary.Examinees = count;
    for (AptitudeSummary& s : labelled.Summary.Aptitudes) {
        s.Count = count;
        s.MeanTenths = tenths;
        s.SdTenths = sdTenths;
        s.Levels[0] = count;
    }
    return labelled;
}

// Each class's means are a line of its own colour in one chart, all together a black one; the
// table gives each class's figures in its own block of rows, under its aptitude's column, and
// names the tables that scored it under its name, as the legend does beside it.
TEST(ComparisonPageTest, EachClassIsALineOfItsColourAndABlockOfTheTable) {
    const std::vector<LabelledSummary> classes{ClassWithMean("一組", 904, 3, "中学生用", 123),
                                               ClassWithMean("二組", 1206, 1, "高校以上用", 0)};
    const LabelledSummary all = ClassWithMean("全体", 979, 4, "中学生用・高校以上用", 147);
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
    for (const auto& [block, mean, sd, levelA, tables] :
         {std::tuple{0, "90.4", "12.3", "3", "中学生用"},
          std::tuple{1, "120.6", "0.0", "1", "高校以上用"},
          std::tuple{2, "97.9", "14.7", "4", "中学生用・高校以上用"}}) {
        const int32_t meanRow = layout.Table.Top + (1 + 8 * block) * g.RowHeight;
        const auto inRow = [&](const DrawCall& text, int rowsDown, size_t column) {
            const int32_t top = meanRow + rowsDown * g.RowHeight;
            return text.X1 > g.ColumnX[column] && text.X1 < g.ColumnX[column + 1] &&
                   text.Y1 >= top && text.Y1 < top + g.RowHeight;
        };
        const auto countIn = [&](const char* text, int rowsDown, size_t column) {
            const auto calls = canvas.TextsEqual(Sjis(text));
            return std::count_if(calls.begin(), calls.end(),
                                 [&](const DrawCall& t) { return inRow(t, rowsDown, column); });
        };
        for (int a = 0; a < AptitudeCount; ++a) {
            const size_t column = static_cast<size_t>(2 + a);
            EXPECT_EQ(countIn(mean, 0, column), 1) << block << " " << a;
            EXPECT_EQ(countIn(sd, 1, column), 1) << block << " " << a;
            EXPECT_EQ(countIn(levelA, 2, column), 1) << block << " " << a;
        }
        // The name in the block's second row, the tables in its third.
        EXPECT_EQ(countIn(tables, 2, 0), 1) << block;
        const LabelledSummary& entry = block < 2 ? classes[static_cast<size_t>(block)] : all;
        EXPECT_EQ(canvas
                      .TextsEqual(entry.Label + "  " + Sjis(tables) + "  " +
                                  std::to_string(entry.Summary.Examinees) + Sjis(" 人"))
                      .size(),
                  1u)
            << "the legend's line of block " << block;
    }
    EXPECT_TRUE(canvas
                    .TextsEqual(Sjis("※ 換算表の異なるファイルがあります（ファイル名の横と下）。"
                                     "平均は同じ換算表どうしで比べてください"))
                    .empty());
    RecordingCanvas differing;
    ComposeComparisonPage(differing, 1123, 794, {classes, all, true});
    EXPECT_EQ(differing
                  .TextsEqual(Sjis("※ 換算表の異なるファイルがあります（ファイル名の横と下）。"
                                   "平均は同じ換算表どうしで比べてください"))
                  .size(),
              1u);
}

// Eight colours go round: the ninth class has the first one's, and squares where the first has
// round points in the chart, and a square on its legend stroke where the first has none.
TEST(ComparisonPageTest, AClassWhoseColourComesRoundAgainHasSquares) {
    std::vector<LabelledSummary> classes;
    for (int k = 0; k < 9; ++k) {
        classes.push_back(ClassWithMean((std::to_string(k + 1) + "組").c_str(), 700 + 50 * k, 1));
    }
    const LabelledSummary all = ClassWithMean("全体", 1500, 9);
    RecordingCanvas canvas;
    ComposeComparisonPage(canvas, 1123, 794, {classes, all, false});
    const ComparisonPageLayout layout = LayOutComparisonPage(1123, 794);
    ASSERT_EQ(ComparisonColor(8), ComparisonColor(0));

    const auto centredOn = [](const DrawCall& shape, CanvasPoint p) {
        return (shape.X1 + shape.X2 - 1) / 2 == p.X && (shape.Y1 + shape.Y2 - 1) / 2 == p.Y;
    };
    const auto ellipses = canvas.CallsOf(CallKind::Ellipse);
    const auto rectangles = canvas.CallsOf(CallKind::Rectangle);
    const auto first = std::find_if(ellipses.begin(), ellipses.end(), [&](const DrawCall& e) {
        return centredOn(e, ProfilePoint(layout.Profile, 0, 70));
    });
    ASSERT_NE(first, ellipses.end());
    const int32_t dot = first->X2 - first->X1; // the first class's point
    for (size_t k = 0; k < classes.size(); ++k) {
        for (int a = 0; a < AptitudeCount; ++a) {
            const CanvasPoint p = ProfilePoint(layout.Profile, a, 70 + 5 * static_cast<int>(k));
            const auto at = [&](const DrawCall& shape) {
                return centredOn(shape, p) && shape.State.BrushColor == ComparisonColor(k) &&
                       shape.X2 - shape.X1 == dot && shape.Y2 - shape.Y1 == dot;
            };
            const bool square = k == 8;
            EXPECT_EQ(std::count_if(ellipses.begin(), ellipses.end(), at), square ? 0 : 1)
                << k << " " << a;
            EXPECT_EQ(std::count_if(rectangles.begin(), rectangles.end(), at), square ? 1 : 0)
                << k << " " << a;
        }
    }

    const auto inLegend = [&](const DrawCall& call) {
        return call.X1 >= layout.Legend.Left && call.X1 < layout.Legend.Right &&
               call.Y1 >= layout.Legend.Top && call.Y1 < layout.Legend.Bottom;
    };
    std::vector<DrawCall> strokes;
    for (const DrawCall& line : canvas.CallsOf(CallKind::Line)) {
        if (inLegend(line)) {
            strokes.push_back(line);
        }
    }
    ASSERT_EQ(strokes.size(), classes.size() + 1);
    std::vector<DrawCall> marks;
    std::copy_if(rectangles.begin(), rectangles.end(), std::back_inserter(marks), inLegend);
    ASSERT_EQ(marks.size(), 1u) << "only the ninth class's stroke has a mark";
    const DrawCall& ninth = strokes[8];
    EXPECT_EQ(ninth.State.PenColor, ComparisonColor(8));
    EXPECT_TRUE(centredOn(marks[0], {(ninth.X1 + ninth.X2) / 2, ninth.Y1}));
    EXPECT_EQ(marks[0].State.BrushColor, ComparisonColor(8));
    EXPECT_GT(marks[0].Y2 - marks[0].Y1, ninth.State.PenWidth) << "wider than the stroke";
}

// Past six blocks the table goes on over further pages, two tables a page, rather than shrink:
// every class's block is on exactly one page, all together last, each page has its number,
// and the figures keep a size read on paper (an em of an 80th of the page's height, about
// 7.5 pt on A4) however many classes there are.
TEST(ComparisonPageTest, ManyClassesGoOnOverFurtherPagesInFiguresReadableOnPaper) {
    constexpr int32_t width = 1123;
    constexpr int32_t height = 794;
    for (const int count : {2, 5, 6, 10, 12, 18}) {
        std::vector<LabelledSummary> classes;
        for (int k = 0; k < count; ++k) {
            classes.push_back(
                ClassWithMean((std::to_string(k + 1) + "組").c_str(), 700 + 10 * k, 1));
        }
        const LabelledSummary all = ClassWithMean("全体", 999, count);
        const size_t blocks = static_cast<size_t>(count) + 1;
        const size_t pages = ComparisonPageCount(classes.size());
        EXPECT_EQ(pages, blocks <= 6 ? 1 : 1 + (blocks - 6 + 11) / 12) << count;
        std::vector<int> seen(blocks, 0);
        for (size_t page = 0; page < pages; ++page) {
            SCOPED_TRACE(std::to_string(count) + " classes, page " + std::to_string(page + 1));
            RecordingCanvas canvas;
            ComposeComparisonPage(canvas, width, height, {classes, all, false}, page);
            std::vector<DrawCall> inOrder; // the blocks' labels, read top down, left then right
            for (size_t block = 0; block < blocks; ++block) {
                const LabelledSummary& entry = block < classes.size() ? classes[block] : all;
                const auto labels = canvas.TextsEqual(entry.Label); // the legend's lines say more
                seen[block] += static_cast<int>(labels.size());
                inOrder.insert(inOrder.end(), labels.begin(), labels.end());
                const auto means =
                    canvas.TextsEqual(TenthsText(entry.Summary.Aptitudes[0].MeanTenths));
                EXPECT_EQ(means.size(), labels.empty() ? 0u : 9u) << block;
                for (const DrawCall& mean : means) {
                    EXPECT_GE(std::abs(mean.State.FontHeight), height / 80) << block;
                }
            }
            for (size_t k = 1; k < inOrder.size(); ++k) {
                const DrawCall& before = inOrder[k - 1];
                const DrawCall& next = inOrder[k];
                EXPECT_TRUE(next.X1 > before.X1 + width / 4 ||
                            (next.X1 == before.X1 && next.Y1 > before.Y1))
                    << k;
            }
            const std::string number = std::to_string(page + 1) + " / " + std::to_string(pages);
            EXPECT_EQ(canvas.TextsEqual(number).size(), pages > 1 ? 1u : 0u);
            EXPECT_EQ(canvas.TextsEqual(Sjis("ク ラ ス 比 較 表（続き）")).size(),
                      page > 0 ? 1u : 0u);
        }
        EXPECT_EQ(seen, std::vector<int>(blocks, 1)) << count;
        RecordingCanvas past;
        ComposeComparisonPage(past, width, height, {classes, all, false}, pages);
        EXPECT_TRUE(past.CallsOf(CallKind::Text).empty()) << "nothing on a page past the last";
    }
}

} // namespace
