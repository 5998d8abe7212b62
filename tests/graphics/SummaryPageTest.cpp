/*
 * Composes the class summary page into a canvas that records its draw calls, then asks the
 * recorded texts, lines and rectangles where they landed. Expected places come from the page's own
 * layout functions, from the table's drawn lines, or from the report page composed at the same
 * size, not from fixed pixels. The helpers turn calls into geometry: a text becomes a cell, the
 * table's lines become sorted edges, and a figure passes when its cell fits between neighbouring
 * edges. One made-up class has very long figures to provoke overlaps, another has distinct figures
 * to prove positions.
 */
#include "TestSupport.h"

#include "SampleExaminee.h"
#include "graphics/GraphTexts.h"
#include "graphics/ReportPage.h"
#include "graphics/SummaryPage.h"
#include "graphics/UGraphBase.h"
#include "text/Cp932.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// A text call's cell with the recording canvas's metrics.
struct Cell {
    // Half-open: X2 and Y2 are the first pixel past the text, so two cells that share an edge do
    // not overlap.
    int32_t X1, Y1, X2, Y2;
};
// The width is reckoned from the CP932 byte count at half an em a byte: a half-width letter takes
// one byte, a full-width one two.
Cell CellOf(const DrawCall& call) {
    // A Windows font height is negative when it gives the letter's height instead of the line's,
    // so only its size counts here.
    const int32_t em = std::abs(call.State.FontHeight);
    // Multiplying before halving keeps odd ems exact: 4 bytes at an em of 15 give 30, while 4 *
    // (15 / 2) would give 28.
    return {call.X1, call.Y1, call.X1 + static_cast<int32_t>(call.Text.size()) * em / 2,
            call.Y1 + em};
}
// Only the top-left corner decides, so a text that starts in the area and runs out of it still
// counts and can be caught by a check of its right edge.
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
    // Guards against passing on nothing: with the wrong area or missing texts, the loops below
    // would find no pair to fault. The assertion leaves only this helper, so the calling test goes
    // on.
    ASSERT_GT(texts.size(), 20u);
    for (size_t i = 0; i < texts.size(); ++i) {
        const Cell a = CellOf(texts[i]);
        // The pairs alone would miss a text that sticks out on the right where it meets no
        // neighbour.
        EXPECT_LE(a.X2, area.Right) << texts[i].Text;
        // Starting at i + 1 compares each pair once and no text with itself.
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const Cell b = CellOf(texts[j]);
            // Two cells are apart when one ends at or before the start of the other on either
            // axis.
            const bool apart = a.X2 <= b.X1 || b.X2 <= a.X1 || a.Y2 <= b.Y1 || b.Y2 <= a.Y1;
            EXPECT_TRUE(apart) << texts[i].Text << " at " << a.X1 << "," << a.Y1 << " / "
                               << texts[j].Text << " at " << b.X1 << "," << b.Y1;
        }
    }
}

// A class as big as the counts can go, with the longest figures and names.
ClassSummary HugeClass() {
    ClassSummary summary;
    // Still within int32_t, whose top is 2147483647, and just as many digits long.
    summary.Examinees = 2000000000;
    summary.Skipped = 2000000000;
    for (AptitudeSummary& s : summary.Aptitudes) {
        s.Count = summary.Examinees;
        // In tenths, so the text is -999999.9, nine characters.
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

// The cells of the aptitude table as its lines draw them: the x of every vertical line and the
// y of every horizontal one inside `area`, the frame's edges included, each sorted.
struct DrawnGrid {
    std::vector<int32_t> Xs, Ys;
};
DrawnGrid GridOf(const RecordingCanvas& canvas, const GraphContext& area) {
    DrawnGrid grid;
    for (const DrawCall& call : canvas.Calls()) {
        // Closed bounds, unlike Inside: a line drawn on the area's right or bottom edge belongs to
        // the grid too.
        const bool inside = call.X1 >= area.Left && call.X1 <= area.Right && call.Y1 >= area.Top &&
                            call.Y1 <= area.Bottom;
        if (call.Kind == CallKind::Line && inside && call.X1 == call.X2) {
            grid.Xs.push_back(call.X1);
        } else if (call.Kind == CallKind::Line && inside) {
            // A line that is not vertical is taken as horizontal, which holds only while the table
            // has no slanted lines.
            grid.Ys.push_back(call.Y1);
        } else if (call.Kind == CallKind::Rectangle && inside) {
            // A rectangle's X2 and Y2 lie one past its last pixel, so its far edges show at X2 - 1
            // and Y2 - 1.
            grid.Xs.insert(grid.Xs.end(), {call.X1, call.X2 - 1});
            grid.Ys.insert(grid.Ys.end(), {call.Y1, call.Y2 - 1});
        }
    }
    // Around searches these with upper_bound and needs them sorted. Repeats must go, for a line
    // drawn in pieces or over the frame would otherwise add to the edge counts the table test
    // asserts.
    for (std::vector<int32_t>* edges : {&grid.Xs, &grid.Ys}) {
        std::sort(edges->begin(), edges->end());
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    return grid;
}

// The two edges of `edges` around `at`: the last at or before it, the first after it.
std::pair<int32_t, int32_t> Around(const std::vector<int32_t>& edges, int32_t at) {
    // With edges 10, 20 and 30, a position of 20 gives {20, 30} and 19 gives {10, 20}.
    const auto after = std::upper_bound(edges.begin(), edges.end(), at);
    if (after == edges.begin() || after == edges.end()) {
        // Nothing surrounds a position before the first edge or from the last one on. {0, 0} makes
        // the search for a figure fail, as no cell starts after 0 and ends by 0.
        return {0, 0};
    }
    return {*(after - 1), *after};
}

// A class whose every figure has a text of its own: aptitude a has the mean 100.1 + a, the
// lowest 60 + a, the highest 140 + a, and 300 + 10a + k examinees at level k (400 + 10a + k by
// the adjusted level).
ClassSummary ClassOfDistinctFigures() {
    ClassSummary summary;
    summary.Examinees = 3;
    for (size_t a = 0; a < AptitudeCount; ++a) {
        AptitudeSummary& s = summary.Aptitudes[a];
        const auto n = static_cast<int32_t>(a);
        s.Count = 3;
        s.MeanTenths = 1001 + 10 * n;
        s.SdTenths = 152 + n;
        s.AdjustedMeanTenths = 1101 + 10 * n;
        s.AdjustedSdTenths = 173 + n;
        s.Min = 60 + n;
        s.Max = 140 + n;
        for (size_t k = 0; k < LevelCount; ++k) {
            // Steps of 10 leave room for the six levels, so the ranges stay apart: 300 to 305 for
            // aptitude 0, 310 to 315 for aptitude 1. A figure drawn in the wrong row or column is
            // then missing from its own cell instead of being hidden by an equal one.
            s.Levels[k] = 300 + 10 * n + static_cast<int32_t>(k);
            s.AdjustedLevels[k] = 400 + 10 * n + static_cast<int32_t>(k);
        }
    }
    return summary;
}

// Each figure of the table stands, whole, in the cell of its aptitude's row (the score or the
// adjusted one, split by the dotted line through the letter) and of the column under its heading.
TEST(SummaryPageTest, TheTableShowsEachFigureInItsAptitudesRowUnderItsHeading) {
    const ClassSummary summary = ClassOfDistinctFigures();
    const char* const levelHeadings[] = {"Ａ", "Ｂ", "上Ｃ", "下Ｃ", "Ｄ", "Ｅ"};
    for (const int32_t width : {1123, 3508}) {
        // Keeps the sides at 1414 to 1000, rounded down: 1123 gives 794 and 3508 gives 2480.
        const int32_t height = width * 1000 / 1414;
        RecordingCanvas canvas;
        ComposeSummaryPage(canvas, width, height, summary, {});
        const GraphContext area = LayOutSummaryPage(width, height).Table;
        const DrawnGrid grid = GridOf(canvas, area);
        // Thirteen vertical edges bound twelve columns, and nine aptitudes make the row count
        // below 21. Both are asserted first because a missing or extra edge would make the cells
        // that Around finds meaningless.
        ASSERT_EQ(grid.Xs.size(), 13u) << width;
        ASSERT_EQ(grid.Ys.size(), 2u + 1 + 2 * AptitudeCount) << width;
        // The centre of a text picks its column or row however the text is aligned inside it.
        const auto centre = [](const DrawCall& call) {
            const Cell cell = CellOf(call);
            return std::pair{(cell.X1 + cell.X2) / 2, (cell.Y1 + cell.Y2) / 2};
        };
        const auto expectIn = [&](const std::string& text, std::pair<int32_t, int32_t> columns,
                                  std::pair<int32_t, int32_t> rows) {
            const auto calls = canvas.TextsEqual(text);
            // The same figure may be drawn elsewhere on the page as well, so one call in the right
            // cell is enough.
            const bool found = std::any_of(calls.begin(), calls.end(), [&](const DrawCall& call) {
                const Cell cell = CellOf(call);
                // The first edge is itself a drawn line, hence the strict comparison; X2 is
                // already past the text's last pixel and may equal the next line.
                return cell.X1 > columns.first && cell.X2 <= columns.second &&
                       cell.Y1 > rows.first && cell.Y2 <= rows.second;
            });
            EXPECT_TRUE(found) << Cp932::ToUtf8(text) << " at width " << width;
        };
        for (size_t a = 0; a < AptitudeCount; ++a) {
            const DrawCall letter = canvas.TextsEqual(FullWidthAptitudeLetter(a)).front();
            // The horizontal edge nearest to the letter's centre is the dotted line. This relies
            // on the first call with that letter being the table's.
            const int32_t split =
                *std::min_element(grid.Ys.begin(), grid.Ys.end(), [&](int32_t one, int32_t other) {
                    return std::abs(one - centre(letter).second) <
                           std::abs(other - centre(letter).second);
                });
            // With edges 100, 110 and 120 and the split at 110, looking from 109 gives {100, 110}
            // for the score, and looking from 110 gives {110, 120} for the adjusted score.
            const auto score = Around(grid.Ys, split - 1);
            const auto adjusted = Around(grid.Ys, split);
            const AptitudeSummary& s = summary.Aptitudes[a];
            // The heading of a column, its figure in the score row and in the adjusted row.
            std::vector<std::array<std::string, 3>> cells{
                {"平均", TenthsText(s.MeanTenths), TenthsText(s.AdjustedMeanTenths)},
                {"標準偏差", TenthsText(s.SdTenths), TenthsText(s.AdjustedSdTenths)},
                {"最低", std::to_string(s.Min), ""},
                {"最高", std::to_string(s.Max), ""},
            };
            for (size_t k = 0; k < LevelCount; ++k) {
                // Headings and levels are paired by index, so levelHeadings must keep the order of
                // the levels, 0 for Ａ to 5 for Ｅ.
                cells.push_back({levelHeadings[k], std::to_string(s.Levels[k]),
                                 std::to_string(s.AdjustedLevels[k])});
            }
            for (const auto& [heading, inScoreRow, inAdjustedRow] : cells) {
                const auto columns =
                    Around(grid.Xs, centre(FirstText(canvas, heading.c_str())).first);
                expectIn(inScoreRow, columns, score);
                // Lowest and highest have no adjusted figure; their empty text means there is
                // nothing to look for.
                if (!inAdjustedRow.empty()) {
                    expectIn(inAdjustedRow, columns, adjusted);
                }
            }
        }
    }
}

// The heading's lines stand above the table; the class profile and the area column of the
// group table stand where the report page has its chart and its group sheet, so that the two
// pages read alike.
TEST(SummaryPageTest, EachPartStandsInItsPlace) {
    const ScoreSheet sheet = SampleExamineeSheet();
    const SummaryHeading heading{"2003/02/14", Sjis("第一中学 3年"), Sjis("山田")};
    for (const int32_t width : {1123, 3508}) {
        const int32_t height = width * 1000 / 1414;
        RecordingCanvas report;
        ComposeReportPage(report, width, height, 4.0f, sheet, "1", "");
        RecordingCanvas summary;
        // Composed at the same size as the report, so the coordinates of both can be compared
        // pixel for pixel.
        ComposeSummaryPage(summary, width, height, ClassOfDistinctFigures(), heading);
        // The edges are sorted, so the front one is the table's top line.
        const int32_t tableTop = GridOf(summary, LayOutSummaryPage(width, height).Table).Ys.front();
        for (const char* line :
             {"ク ラ ス 集 計 表", "実施日 2003/02/14　　採点者 山田　　受検者 3 人",
              "対象者 第一中学 3年"}) {
            // A line that was never drawn is reported by FirstText; this comparison covers only
            // its position.
            EXPECT_LE(CellOf(FirstText(summary, line)).Y2, tableTop) << line;
        }
        std::vector<std::string> shared{Texts().LevelAxisCaption};
        shared.insert(shared.end(), Texts().AreaNumbers.begin(), Texts().AreaNumbers.end());
        for (const std::string& text : shared) {
            const auto onReport = report.TextsEqual(text);
            const auto onSummary = summary.TextsEqual(text);
            ASSERT_FALSE(onReport.empty()) << Cp932::ToUtf8(text);
            // Asserted before the loop, which pairs the calls in drawing order and would index
            // past the end if the summary had fewer.
            ASSERT_EQ(onSummary.size(), onReport.size()) << Cp932::ToUtf8(text);
            for (size_t i = 0; i < onReport.size(); ++i) {
                EXPECT_EQ(onSummary[i].X1, onReport[i].X1)
                    << Cp932::ToUtf8(text) << " at width " << width;
                EXPECT_EQ(onSummary[i].Y1, onReport[i].Y1)
                    << Cp932::ToUtf8(text) << " at width " << width;
            }
        }
    }
}

TEST(SummaryPageTest, NothingOverlapsAtAnyExamineeCount) {
    // The pages run from 615 by 434 to 7016 by 4961, as rounding to whole pixels weighs
    // differently at each size.
    for (const int32_t width : {615, 1123, 3508, 7016}) {
        const int32_t height = width * 1000 / 1414;
        // The 200 letters are there to press against the heading's right edge, which the last loop
        // checks.
        const SummaryHeading heading{"2003/02/14", Sjis(std::string(200, 'X').c_str()),
                                     Sjis("採点者の名前")};
        RecordingCanvas canvas;
        ComposeSummaryPage(canvas, width, height, HugeClass(), heading);
        const SummaryPageLayout layout = LayOutSummaryPage(width, height);
        ExpectNoTextOverlaps(canvas, layout.Table);
        GraphContext groupRows = layout.Groups;
        // Narrows the check to the rows: texts that start left of RowsLeft drop out, since Inside
        // looks at the left edge.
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
    // Asserted because both lines are indexed below. Their order is checked too: the means first
    // in red, the adjusted means second in blue.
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
            // The bar starts at the y of the highest score and ends one past that of the lowest,
            // as Y2 is exclusive. Across, it only has to straddle the aptitude's point, so its
            // width is left free.
            return bar.Y1 == high.Y && bar.Y2 == low.Y + 1 && bar.X1 < high.X && bar.X2 > high.X;
        });
        EXPECT_TRUE(found) << a;
    }

    // With no examinee there is no mean to plot, so neither line may appear, not even a flat one
    // at zero.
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
    // The counts add up to the 12 examinees, the whole against which the bar below is measured.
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
    // Index 4 is the fifth row, so four row heights lie above it.
    EXPECT_EQ(name.Y1, t.RowsTop + 4 * t.RowHeight + t.TextOffset);
    const int32_t column = (t.Right - t.NameRight) / 3;
    for (const auto& [text, k] : {std::pair{"7", 1}, std::pair{"4", 2}, std::pair{"1", 3}}) {
        const int32_t right = t.NameRight + k * column; // C++17 lambdas cannot capture k
        const auto calls = canvas.TextsEqual(text);
        const bool found = std::any_of(calls.begin(), calls.end(), [&](const DrawCall& call) {
            // A one-digit figure is one byte, so Em / 2 wide, and stops another Em / 2 short of
            // the column's right edge. The halves are added apart because an odd em rounds down
            // twice: 15 gives 7 + 7 = 14. Matching the name's y keeps out equal digits drawn
            // elsewhere.
            return call.Y1 == name.Y1 && call.X1 + t.Em / 2 + t.Em / 2 == right;
        });
        EXPECT_TRUE(found) << text;
    }
    // Bars of 7/12, 4/12 and 1/12 of a column less an em.
    const auto bars =
        Find(canvas, CallKind::Rectangle,
             {t.NameRight + t.Em / 2, t.RowsTop + 4 * t.RowHeight + 2,
              t.NameRight + t.Em / 2 + (column - t.Em) * 7 / 12 + 1, t.RowsTop + 5 * t.RowHeight});
    // The box is that of the first count, 7. If a column less an em were 120 pixels, the bar would
    // take 120 * 7 / 12 = 70, plus one for the exclusive right edge.
    EXPECT_EQ(bars.size(), 1u);
}

// The heading's figures end with the examinees not yet scored, whom no figure of the page
// counts, when there are any; a class scored throughout has no such words.
TEST(SummaryPageTest, TheHeadingCountsTheExamineesNotYetScored) {
    const std::string figures = "実施日 2003/02/14　　採点者 山田　　受検者 12 人";
    for (const auto& [notScored, tail] :
         {std::pair{0, ""}, std::pair{1, "　　未採点 1 人（集計に含めず）"},
          std::pair{31, "　　未採点 31 人（集計に含めず）"}}) {
        ClassSummary summary;
        summary.Examinees = 12;
        summary.NotScored = notScored;
        RecordingCanvas canvas;
        ComposeSummaryPage(canvas, 1123, 794, summary,
                           {"2003/02/14", Sjis("第一中学 3年"), Sjis("山田")});
        // The whole line is compared, so at zero it must end right after the examinee count.
        EXPECT_EQ(canvas.TextsEqual(Sjis((figures + tail).c_str())).size(), 1u) << notScored;
        const auto texts = canvas.CallsOf(CallKind::Text);
        // Looks through all texts of the page, so the words would also be found in a text of their
        // own, apart from the heading's line.
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                                [](const DrawCall& call) {
                                    return call.Text.find(Sjis("未採点")) != std::string::npos;
                                }),
                  notScored > 0 ? 1 : 0)
            << notScored;
    }
}

} // namespace
