// The occupational group table: 40 group rows under a heading band, the area column at the
// left, nine criterion columns whose cells are one em of the table font wide.
#include "graphics/UGraphBase.h"

#include "graphics/FixedFormat.h"
#include "graphics/GraphTexts.h"
#include "graphics/GraphUnits.h"
#include "scoring/GroupMatching.h"

#include <algorithm>
#include <array>

namespace {

// Both values count rows from the heading band's lower edge. NameRow may be fractional because
// DrawAreaColumn rounds only after scaling it and adding the line offset.
struct AreaLayout {
    int NumberRow;  // rows above the area's number
    double NameRow; // where its name lines start, in rows
};
// One entry for each area, in the order of AreaNumbers and AreaNames, which DrawAreaColumn reads
// with the same index.
constexpr std::array<AreaLayout, AreaCount> AreaLayouts{{{0, 0.2},
                                                         {2, 2.2},
                                                         {6, 5.6},
                                                         {10, 9.6},
                                                         {12, 11.8},
                                                         {15, 14.6},
                                                         {17, 17},
                                                         {21, 20.6},
                                                         {23, 22.7},
                                                         {26, 26},
                                                         {29, 29},
                                                         {33, 32.6},
                                                         {35, 35}}};

// The grid of the table, all derived from its height: a unit of 1/250 of it, the heading band
// above the 40 group rows, and the columns from left to right: the area column, the group
// number and name, the result letters, then the criterion cells one em of the table font wide.
struct TableGrid {
    int32_t Left, Top;
    // Kept in 64 bits because the distance between two 32-bit edges can exceed 32 bits.
    int64_t Height;
    GraphUnit Unit;         // 1/250 of the height
    int32_t HeadingHeight;  // the heading band, 12 units
    int32_t CellWidth;      // one criterion cell, and the em of the table font
    int32_t RowHeight;      // one group row
    int32_t AreaLineHeight; // the lines of an area's name
    int32_t CriteriaLeft;   // the left edge of the first criterion cell
    int32_t TableRight;     // the right edge of the last criterion cell
    int32_t ResultLeft;     // the result letters "ＨｍＬ"
    std::array<int32_t, AptitudeCount + 1> CellStart; // first cell of each column, then 29
    // Which share of the table the drawing functions emit; it has no influence on the positions.
    GraphParts Parts;

    // Row JobCount is allowed and gives the lower edge of the last row, where the vertical lines
    // end and the legend starts.
    int32_t RowTop(int row) const { return Top + HeadingHeight + row * RowHeight; }
    // Text starts 0.3 of a row below the row's upper edge: with rows 23 high that is 6.9, rounded
    // to 7.
    int32_t TextTop(int row) const { return Top + HeadingHeight + R((row + 0.3) * RowHeight); }
    int32_t Units(double k) const { return R(k * Unit); }
    int32_t CellX(int32_t cell) const { return CriteriaLeft + cell * CellWidth; }
    // With GraphParts::All both tests hold. What this one guards depends on the sheet only through
    // its job table, while what DrawsMarks guards uses the levels and match results.
    bool DrawsGround() const { return Parts != GraphParts::Marks; }
    bool DrawsMarks() const { return Parts != GraphParts::Ground; }
};

TableGrid MakeGrid(const GraphContext& c, GraphParts parts) {
    TableGrid g{};
    g.Left = c.Left;
    g.Top = c.Top;
    g.Height = static_cast<int64_t>(c.Bottom) - c.Top;
    g.Unit = DivideUnit(static_cast<double>(g.Height), 250);
    g.HeadingHeight = g.Units(12);
    g.CellWidth = static_cast<int32_t>(g.Height / 75);
    g.RowHeight = static_cast<int32_t>(g.Height / 42);
    g.AreaLineHeight = static_cast<int32_t>(g.Height / 80);
    g.CriteriaLeft = g.Left + g.HeadingHeight + g.Units(61);
    // The 29 is written out here, while CellStart sums the column widths. The widths must go on
    // adding up to 29 cells, or the last column and the table's right edge no longer meet.
    g.TableRight = g.CriteriaLeft + 29 * g.CellWidth;
    g.ResultLeft = g.Left + g.HeadingHeight + g.Units(50);
    g.CellStart[0] = 0;
    for (size_t j = 0; j < AptitudeCount; ++j) {
        g.CellStart[j + 1] = g.CellStart[j] + CriterionColumnWidths[j];
    }
    g.Parts = parts;
    return g;
}

// The line through the letter of `level` in the column ending at cell `columnEnd`.
void DrawShortfallLine(Canvas& canvas, const TableGrid& g, int32_t columnEnd, int32_t level,
                       int row) {
    // The clamp keeps an out-of-range level on the position of the first or last letter.
    const double letter = std::clamp<int32_t>(level, 0, LevelCount - 1);
    // The half cell puts the line through the middle of a letter's cell. Level 2 in a column
    // ending at cell 4 gives 2 + 4 - 5 - 0.5 = 0.5, the middle of cell 0; with cells 13 wide that
    // is 6.5, rounded to 6.
    const int32_t x = g.CriteriaLeft + R(g.CellWidth * (letter + columnEnd - 5 - 0.5));
    canvas.Line(x, g.RowTop(row), x, g.RowTop(row + 1));
}

// Paints in layers: the letters across the whole column, then a grey rectangle over the left cells
// so that only the rightmost c cells stay open, then the shortfall lines on top. In a five-cell
// column with c = 3, grey covers two cells and three letters remain visible.
void DrawCriterionCell(Canvas& canvas, const TableGrid& g, const ScoreSheet& sheet,
                       const GroupResult& result, int row, size_t j) {
    const int32_t cs = g.CellStart[j];
    const int32_t ce = g.CellStart[j + 1];
    // c serves both as index into the shortfall letters and as the number of open cells. It must
    // not exceed the column's width, or the grey rectangle would reach into the column to the
    // left.
    const int32_t c = EffectiveCriterion(static_cast<int>(j), sheet.Table.Jobs[row].Criteria[j]);
    const int32_t y1 = g.RowTop(row);
    const int32_t y2 = g.RowTop(row + 1);
    const int32_t ty = g.TextTop(row);
    // The previous cell may have left the pen blue.
    canvas.SetPenColor(Colors::Black);
    // No criterion for this aptitude: the whole column is grey, and no shortfall line is drawn
    // whatever the result says.
    if (c == 0) {
        canvas.SetBrushColor(Colors::Silver);
        canvas.SetBrushStyle(BrushStyle::Solid);
        if (g.DrawsGround()) {
            // Far edges are exclusive, so the extra pixel makes neighbouring rectangles share one
            // border line.
            canvas.Rectangle(g.CellX(cs), y1, g.CellX(ce) + 1, y2 + 1);
        }
        return;
    }
    canvas.SetBrushColor(Colors::White);
    canvas.SetBrushStyle(BrushStyle::Solid);
    if (g.DrawsGround()) {
        // The padding is counted in half-em characters, two to a cell, so a five-cell column pads
        // to 10 and the letters end at its right edge.
        canvas.TextOut(g.CellX(cs), ty, PadLeft(shortfallLetters()[c], 2 * (ce - cs)));
    }
    // A clear brush lets the letter show through the circle.
    canvas.SetBrushStyle(BrushStyle::Clear);
    // The circle surrounds the second cell of the column. In a five-cell column that cell stays
    // open only from c = 4 on; below that the grey would cover it.
    if (c >= 4 && g.DrawsGround()) {
        canvas.Ellipse(g.CellX(cs + 1), ty - 1, g.CellX(cs + 2) + 1, ty + g.CellWidth);
    }
    canvas.SetBrushColor(Colors::Silver);
    canvas.SetBrushStyle(BrushStyle::Solid);
    if (g.DrawsGround()) {
        // When c equals the column's width, this rectangle is one pixel wide and leaves just the
        // column's left edge.
        canvas.Rectangle(g.CellX(cs), y1, g.CellX(ce - c) + 1, y2 + 1);
    }
    canvas.SetPenColor(Colors::Red);
    if (result.ShortOnAptitude[j] && g.DrawsMarks()) {
        DrawShortfallLine(canvas, g, ce, sheet.AptLevel[j], row);
    }
    // Blue comes after red, so where both levels fall on the same letter the blue line is the one
    // seen.
    canvas.SetPenColor(Colors::Blue);
    if (result.ShortOnAdjusted[j] && g.DrawsMarks()) {
        DrawShortfallLine(canvas, g, ce, sheet.AdjLevel[j], row);
    }
}

// The white row rectangle has to come first, since it wipes the row's full width; cells, result
// letters and the circle are laid over it.
void DrawGroupRow(Canvas& canvas, const TableGrid& g, const ScoreSheet& sheet,
                  const GroupResult& result, int row) {
    const GraphTexts& t = Texts();
    const int32_t y1 = g.RowTop(row);
    const int32_t ty = g.TextTop(row);
    const int32_t rowLeft = g.Left + g.HeadingHeight;
    canvas.SetBrushColor(Colors::White);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetFontName(t.Mincho);
    if (g.DrawsGround()) {
        canvas.Rectangle(rowLeft, y1, g.TableRight + 1, g.RowTop(row + 1) + 1);
        canvas.TextOut(rowLeft + g.Units(2), ty, "(" + PadNumber(row + 1, 2) + ")");
        canvas.TextOut(rowLeft + g.Units(9), ty, sheet.Table.Jobs[row].Name);
    }
    if (g.DrawsGround() || row > 0) {
        // Drawn with the marks too: the row's upper edge covers the ends of the shortfall lines
        // of the row above where a stroke reaches its end point (a PDF page), as it does when
        // the whole table is drawn. On pixels it covers nothing but its own black.
        canvas.Line(rowLeft, y1, g.TableRight, y1);
    }
    canvas.SetFontName(t.Gothic);
    for (size_t j = 0; j < AptitudeCount; ++j) {
        DrawCriterionCell(canvas, g, sheet, result, row, j);
    }
    canvas.SetBrushColor(Colors::White);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetFontName(t.Gothic);
    if (g.DrawsGround()) {
        canvas.TextOut(g.ResultLeft, ty, t.ResultLetters);
    }
    // The last criterion cell may leave the pen blue, and the circle is black.
    canvas.SetPenColor(Colors::Black);
    canvas.SetBrushStyle(BrushStyle::Clear);
    // The numeric value of Match selects the letter to circle, so its order must follow that of
    // ResultLetters. With cells 13 wide, value 1 gives a circle from ResultLeft + 12 to ResultLeft
    // + 26.
    const int32_t k = static_cast<int32_t>(result.Match);
    if (g.DrawsMarks()) {
        canvas.Ellipse(g.ResultLeft + k * g.CellWidth - 1, ty - 1,
                       g.ResultLeft + (k + 1) * g.CellWidth, ty + g.CellWidth);
    }
}

// Takes font colour, pen colour and a clear brush from the caller; a solid brush would hide the
// letter under its circle. With a unit of 4 and cells of 13, text row 4.5 and circle row 4 put the
// letter at Top + 18 and the circle from Top + 17 to Top + 31.
void DrawHeadingLevel(Canvas& canvas, const TableGrid& g, const std::string& letter, bool circled,
                      int32_t xc, double textRow, double circleRow) {
    canvas.TextOut(xc, g.Top + g.Units(textRow), letter);
    if (circled) {
        canvas.Ellipse(xc, g.Top + g.Units(circleRow) + 1, xc + g.CellWidth + g.Units(0.5) - 1,
                       g.Top + g.Units(textRow) + g.CellWidth);
    }
}

void DrawColumnHeadings(Canvas& canvas, const TableGrid& g, const ScoreSheet& sheet) {
    const GraphTexts& t = Texts();
    for (size_t j = 0; j < AptitudeCount; ++j) {
        const int32_t cs = g.CellStart[j];
        // The column's middle, in cells. A column from cell 0 to 5 has it at 2.5, so its one-em
        // letter starts at cell 2 and the brackets at 1.5.
        const double cj = cs + (g.CellStart[j + 1] - cs) / 2.0;
        const int32_t xc = g.CriteriaLeft + R(g.CellWidth * (cj - 0.5));
        if (g.DrawsGround()) {
            canvas.TextOut(xc, g.Top + g.Units(0.5), t.AptitudeLetters[j]);
            canvas.TextOut(g.CriteriaLeft + R(g.CellWidth * (cj - 1)) + 1, g.Top + g.Units(8),
                           t.CriterionBrackets);
        }
        if (g.DrawsMarks()) {
            canvas.SetFontColor(Colors::Red);
            canvas.SetPenColor(Colors::Red);
            // Level 2 is the one that gets a circle, here and for the adjusted levels below.
            DrawHeadingLevel(canvas, g, sheet.LetterOf(sheet.AptLevel[j]), sheet.AptLevel[j] == 2,
                             xc, 4.5, 4);
            canvas.SetFontColor(Colors::Blue);
            canvas.SetPenColor(Colors::Blue);
            DrawHeadingLevel(canvas, g, sheet.LetterOf(sheet.AdjLevel[j]), sheet.AdjLevel[j] == 2,
                             xc, 8, 7.5);
        }
        // Back to black for the column line, the next column's ground texts, and the area column
        // and legend drawn later.
        canvas.SetFontColor(Colors::Black);
        canvas.SetPenColor(Colors::Black);
        if (g.DrawsGround()) {
            canvas.Line(g.CellX(cs), g.Top, g.CellX(cs), g.RowTop(JobCount));
        }
    }
}

// Runs after the rows because its vertical lines extend down over them. With marks alone it must
// not fill the band, which would wipe a ground already drawn.
void DrawHeadingBand(Canvas& canvas, const TableGrid& g, const ScoreSheet& sheet) {
    canvas.SetPenColor(Colors::Black);
    canvas.SetBrushColor(Colors::White);
    canvas.SetBrushStyle(BrushStyle::Solid);
    const int32_t bandBottom = g.Top + g.HeadingHeight;
    if (g.DrawsGround()) {
        canvas.Rectangle(g.Left, g.Top, g.TableRight + 1, bandBottom + 1);
    } else {
        // The band's lower edge is the first row's upper edge: it covers that row's marks.
        canvas.Line(g.Left, bandBottom, g.TableRight + 1, bandBottom);
    }
    canvas.SetBrushStyle(BrushStyle::Clear);
    DrawColumnHeadings(canvas, g, sheet);
    if (!g.DrawsGround()) {
        return;
    }
    canvas.Line(g.CriteriaLeft, g.Top + g.Units(3.5), g.TableRight, g.Top + g.Units(3.5));
    const int32_t rowLeft = g.Left + g.HeadingHeight;
    // The 49 units are repeated as NameRight in LayOutGroupTable; the two must change together.
    for (const int32_t x : {g.Left, rowLeft, rowLeft + g.Units(49), g.TableRight}) {
        canvas.Line(x, g.Top, x, g.RowTop(JobCount));
    }
}

// Sets its own font and height but takes pen and font colour from the caller.
void DrawAreaColumn(Canvas& canvas, const TableGrid& g) {
    const GraphTexts& t = Texts();
    canvas.SetFontName(t.ProportionalMincho);
    canvas.SetFontHeight(-static_cast<int32_t>(g.Height / 90));
    canvas.TextOut(g.Left + g.Units(2), g.Top + g.Units(2), t.HeadingTexts[0]);
    canvas.TextOut(g.Left + g.Units(2), g.Top + g.Units(6), t.HeadingTexts[1]);
    canvas.TextOut(g.Left + g.Units(27), g.Top + g.Units(4), t.HeadingTexts[2]);
    canvas.TextOut(g.Left + g.Units(63), g.Top + g.Units(2), t.HeadingTexts[3]);
    canvas.TextOut(g.Left + g.Units(63), g.Top + g.Units(6), t.HeadingTexts[4]);
    canvas.SetBrushStyle(BrushStyle::Clear);
    const int32_t x = g.Left + g.Units(1);
    const int32_t rowsTop = g.Top + g.HeadingHeight;
    for (size_t area = 0; area < AreaCount; ++area) {
        const AreaLayout& layout = AreaLayouts[area];
        canvas.TextOut(x, rowsTop + R(layout.NumberRow * static_cast<double>(g.RowHeight)),
                       t.AreaNumbers[area]);
        // The first area's name starts right at its NameRow, the others one line lower, clear of
        // the number. With rows of 23 and lines of 12, the second area has its number at 46 and
        // its name at 2.2 * 23 + 12 = 62.6, rounded to 63.
        int k = area == 0 ? 0 : 1;
        for (const std::string& line : t.AreaNames[area]) {
            // Empty entries take up no line, so the lines after them move up.
            if (!line.empty()) {
                canvas.TextOut(x, rowsTop + R(layout.NameRow * g.RowHeight + k * g.AreaLineHeight),
                               line);
                ++k;
            }
        }
    }
    for (const OccupationalArea& area : OccupationalAreas) {
        // RowTop(n) is the lower edge of the n-th group counted from 1, so LastGroup needs no
        // adjustment.
        const int32_t y = g.RowTop(area.LastGroup);
        canvas.Line(g.Left, y, g.Left + g.HeadingHeight, y);
    }
}

} // namespace

// Rows go first, from top to bottom, then the heading band, whose lines cross them, then the area
// column. Each row repaints the edge it shares with the row above, so the order shows in the
// result.
void DrawGroupMatchTable(Canvas& canvas, GraphContext context, const ScoreSheet& sheet,
                         GraphParts parts) {
    const TableGrid g = MakeGrid(context, parts);
    const auto results = MatchOccupationalGroups(sheet.Table.Jobs, sheet.AptLevel, sheet.AdjLevel);
    canvas.SetFontName(Texts().Gothic);
    canvas.SetFontHeight(-g.CellWidth);
    canvas.SetPenColor(Colors::Black);
    for (int row = 0; row < JobCount; ++row) {
        DrawGroupRow(canvas, g, sheet, results[static_cast<size_t>(row)], row);
    }
    DrawHeadingBand(canvas, g, sheet);
    if (g.DrawsGround()) {
        DrawAreaColumn(canvas, g);
        canvas.SetFontHeight(-static_cast<int32_t>(g.Height / 90));
        // Uses the proportional face that DrawAreaColumn has just set.
        canvas.TextOut(g.Left + g.HeadingHeight, g.RowTop(JobCount), Texts().Legend);
    }
}

// Collects the job names and criteria, the only sheet data the ground is drawn from, so equal keys
// mean an equal ground for the same rectangle. A new sheet value used in the ground has to be
// added here.
std::string GroupTableGroundKey(const ScoreSheet& sheet) {
    std::string key;
    const auto append = [&key](const auto& value) {
        // Copies the value's bytes as they lie in memory, so keys are comparable within one build
        // but are no storage format.
        key.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    for (const TJob& job : sheet.Table.Jobs) {
        // The length in front marks where the name ends and the criteria begin, so different
        // tables cannot run together into the same bytes.
        append(job.Name.size());
        key += job.Name;
        for (const int32_t criterion : job.Criteria) {
            append(criterion);
        }
    }
    return key;
}

// Goes through MakeGrid like the drawing, so the positions agree with the painted table. The
// offsets 2 and 9 repeat those in DrawGroupRow.
GroupTableLayout LayOutGroupTable(GraphContext context) {
    const TableGrid g = MakeGrid(context, GraphParts::All);
    GroupTableLayout layout;
    layout.RowsLeft = g.Left + g.HeadingHeight;
    layout.RowsTop = g.RowTop(0);
    layout.RowHeight = g.RowHeight;
    layout.NameRight = g.Left + g.HeadingHeight + g.Units(49);
    layout.Right = g.TableRight;
    layout.Em = g.CellWidth;
    layout.NumberLeft = g.Left + g.HeadingHeight + g.Units(2);
    layout.NameLeft = g.Left + g.HeadingHeight + g.Units(9);
    layout.TextOffset = g.TextTop(0) - g.RowTop(0);
    return layout;
}

void DrawOccupationalAreaColumn(Canvas& canvas, GraphContext context) {
    DrawAreaColumn(canvas, MakeGrid(context, GraphParts::All));
}
