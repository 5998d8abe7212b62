// The result record sheet: a grid of 11 columns by 21 rows over the context's rectangle.
#include "graphics/UGraphBase.h"

#include "graphics/FixedFormat.h"
#include "graphics/GraphTexts.h"
#include "graphics/GraphUnits.h"
#include "graphics/SheetGrid.h"
#include "scoring/Computation.h"

#include <algorithm>
#include <array>

namespace {

// Columns and rows are grid indexes. The line runs at half the row's height, between the left
// edges of the two columns: {4, 2, 7} lies at 4.5 rows and stops at column 7, where that row's
// score box begins.
struct LeaderLine {
    int Row;
    int FromColumn;
    int ToColumn;
};
constexpr std::array<LeaderLine, 14> LeaderLines{{{2, 2, 8},
                                                  {3, 2, 8},
                                                  {4, 2, 7},
                                                  {5, 2, 5},
                                                  {6, 2, 7},
                                                  {7, 2, 6},
                                                  {8, 2, 4},
                                                  {9, 2, 3},
                                                  {10, 2, 6},
                                                  {12, 2, 5},
                                                  {13, 6, 10},
                                                  {14, 6, 10},
                                                  {15, 2, 9},
                                                  {16, 2, 9}}};

// One cell of the grid, framed, that shows ConvScore[Section]. DrawLeadersAndBoxes and
// DrawRawScores both walk the same table, so a moved box takes its number along.
struct ScoreBox {
    int Row;
    int Column;
    int Section;
};
// Rows 10, 11 and 12 hold two boxes: {10, 2, 8} and {10, 6, 9} put sections 8 and 9 in row 10.
constexpr std::array<ScoreBox, SectionCount> ScoreBoxes{{{2, 8, 0},
                                                         {3, 8, 1},
                                                         {4, 7, 2},
                                                         {5, 5, 3},
                                                         {6, 7, 4},
                                                         {7, 6, 5},
                                                         {8, 4, 6},
                                                         {9, 3, 7},
                                                         {10, 2, 8},
                                                         {10, 6, 9},
                                                         {11, 2, 10},
                                                         {11, 3, 11},
                                                         {12, 2, 12},
                                                         {12, 4, 13},
                                                         {13, 10, 14},
                                                         {14, 10, 15},
                                                         {15, 9, 16},
                                                         {16, 9, 17}}};

// Position in the raw-score column (test row) of each of the 11 written tests.
constexpr int FirstTestRow = 2;
// Test index plus FirstTestRow gives the row: 11 + 2 = 13.
constexpr int ApparatusTest1 = 11; // test index of 器１; 器２ follows
// In column widths, added to the xc of DrawCaptions, which already contains Left and the centring.
// The value 1.8 therefore starts 0.2 of a column left of the letter in column 2.
constexpr std::array<double, AptitudeCount> CorrectionColumns{1.8, 2.8, 3.8, 4.8, 5.8,
                                                              6.8, 7.8, 8.8, 9.8};

// X and Y give positions and include the sheet's Left and Top. Ru and Rrh give bare lengths, in
// units and in rows, and have to be added to a position.
struct RecordGrid : SheetGrid {
    int32_t X(double c) const { return Left + R(c * ColumnWidth); }
    int32_t Y(double r) const { return Top + R(r * RowHeight); }
    int32_t Ru(double k) const { return R(k * Unit); }
    int32_t Rrh(double k) const { return R(k * RowHeight); }
    // The top of a text centred in row 0; callers add Rrh(r) to reach row r. With 7 units to a
    // row, a height of 3 leaves (7 - 3) / 2 = 2 units above the text.
    int32_t TextTop(double heightInUnits) const {
        return Top + R((RowHeight - heightInUnits * Unit) / 2);
    }
};

RecordGrid MakeGrid(const GraphContext& c) {
    return RecordGrid{MakeSheetGrid(c, 11, 21, 7)};
}

// The title stands 10 units above Top, outside the grid's rectangle. The solid white brush set for
// the frame stays set, and the boxes and cells drawn next rely on it to cover what lies beneath.
void DrawTitleAndFrame(Canvas& canvas, const RecordGrid& g) {
    canvas.SetFontName(Texts().Mincho);
    canvas.SetFontHeight(-R(7.0 * g.Unit));
    canvas.SetPenColor(Colors::Black);
    canvas.SetBrushColor(Colors::White);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.TextOut(g.Left + g.Ru(60), g.Top - g.Ru(10), Texts().RecordTitle);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(1);
    canvas.SetBrushStyle(BrushStyle::Solid);
    // Rectangle excludes its right and bottom edges, so the extra pixel puts the border on Right
    // and Bottom themselves. The other rectangles of the sheet add it too.
    canvas.Rectangle(g.Left, g.Top, g.Right + 1, g.Bottom + 1);
}

// The leaders have to come first, because the filled boxes hide the parts that cross them. In row
// 10 the leader runs from column 2 to 6 and passes under the box in column 2.
void DrawLeadersAndBoxes(Canvas& canvas, const RecordGrid& g) {
    canvas.SetPenStyle(PenStyle::Dotted);
    for (const LeaderLine& line : LeaderLines) {
        canvas.Line(g.X(line.FromColumn), g.Y(line.Row + 0.5), g.X(line.ToColumn),
                    g.Y(line.Row + 0.5));
    }
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(2);
    for (const ScoreBox& box : ScoreBoxes) {
        canvas.Rectangle(g.X(box.Column), g.Y(box.Row), g.X(box.Column + 1) + 1,
                         g.Y(box.Row + 1) + 1);
    }
}

// Filled areas come first, then the lines across them. The routine leaves a thin solid pen and a
// clear brush, which the captions and the marks depend on.
void DrawGrid(Canvas& canvas, const RecordGrid& g) {
    canvas.SetPenWidth(1);
    // Fills columns 0 and 1 over the full height, so the row lines below can be drawn only after
    // it.
    canvas.Rectangle(g.Left, g.Top, g.X(2) + 1, g.Bottom + 1);
    // Nine aptitude columns, each with a heading cell in row 1 and a tall summary cell over rows
    // 17 to 20.
    for (int c = 2; c <= 10; ++c) {
        canvas.Rectangle(g.X(c), g.Y(1), g.X(c + 1) + 1, g.Y(2) + 1);
        canvas.Rectangle(g.X(c), g.Y(17), g.X(c + 1) + 1, g.Y(21) + 1);
    }
    for (int r = 2; r <= 17; ++r) {
        canvas.Line(g.Left, g.Y(r), g.X(2), g.Y(r));
    }
    // From here a filled rectangle would wipe out the row lines already drawn, so the strip is
    // only outlined.
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.Rectangle(g.Left, g.Top, g.Left + g.Ru(10) + 1, g.Y(17) + 1);
    canvas.Line(g.Left, g.Y(13), g.Right, g.Y(13));
    // The half-row lines cut the summary into bands: letters from 17 to 17.5, scores to 18.5,
    // levels to 19.5, adjusted values below. The fractional rows in DrawCaptions, DrawLabels and
    // DrawSummary are chosen to fall into these bands.
    canvas.Line(g.X(2), g.Y(17.5), g.Right, g.Y(17.5));
    canvas.Line(g.Left, g.Y(17), g.Right, g.Y(17));
    canvas.Line(g.Left, g.Y(18.5), g.Right, g.Y(18.5));
    canvas.Line(g.Left, g.Y(19.5), g.Right, g.Y(19.5));
}

// Draws the captions and returns the left offset XC that centres a full-width letter.
int32_t DrawCaptions(Canvas& canvas, const RecordGrid& g) {
    const GraphTexts& t = Texts();
    canvas.SetFontHeight(-R(3.0 * g.Unit));
    const int32_t y3 = g.TextTop(3);
    // The three pieces of the heading are stacked 3 units apart, at 1, 4 and 7 units below y3.
    for (int k = 0; k < 3; ++k) {
        canvas.TextOut(g.Left + g.Ru(2), y3 + g.Ru(1 + 3 * k), t.NumberStripHeading[k]);
    }
    canvas.SetFontHeight(-R(4.0 * g.Unit));
    const int32_t y4 = g.TextTop(2.8);
    canvas.TextOut(R(40.0 * g.Unit + 3.5 * g.ColumnWidth), y4, t.ConvertedHeading);
    canvas.TextOut(g.Ru(30), y4 + g.Rrh(0.5), t.RawHeading);
    canvas.TextOut(g.Left + g.Ru(1), y4 + g.Rrh(17.2), t.AptitudeScoreCaption);
    canvas.TextOut(g.Left + g.Ru(1), y4 + g.Rrh(18.5), t.LevelCaption);
    canvas.TextOut(g.Left + g.Ru(1), y4 + g.Rrh(19.7), t.AdjustedLevelCaption);
    // Measured while the 4-unit font is set, the size in which DrawLabels draws the letters; after
    // the switch to 2 units below, the width would be too small. The first letter's width serves
    // for all nine.
    const int32_t w = canvas.TextWidth(t.AptitudeLetters[0]);
    const int32_t xc = g.Left + R((static_cast<double>(g.ColumnWidth) - w) / 2);
    canvas.SetFontHeight(-R(2.0 * g.Unit));
    for (size_t i = 0; i < AptitudeCount; ++i) {
        // A value other than 8 or 10 is shown as +12, so a new adjustment value needs its own case
        // here.
        const char* correction = Adjustments[i] == 8 ? "+ 8" : Adjustments[i] == 10 ? "+10" : "+12";
        canvas.TextOut(xc + R(CorrectionColumns[i] * g.ColumnWidth), y4 + g.Rrh(19.2), correction);
    }
    return xc;
}

// Writes the aptitude letters twice, in the heading row and above the summary. Column c takes
// letter c - 2, and row r takes label r - 2. The Gothic face set here remains in force for the
// marks.
void DrawLabels(Canvas& canvas, const RecordGrid& g, int32_t xc) {
    const GraphTexts& t = Texts();
    canvas.SetFontName(t.Gothic);
    canvas.SetFontHeight(-R(4.0 * g.Unit));
    const int32_t y4 = g.TextTop(2.8);
    for (int c = 2; c <= 10; ++c) {
        canvas.TextOut(xc + R(static_cast<double>(c) * g.ColumnWidth), y4 + g.Rrh(1),
                       t.AptitudeLetters[c - 2]);
        canvas.TextOut(xc + R(static_cast<double>(c) * g.ColumnWidth), y4 + g.Rrh(16.7),
                       t.AptitudeLetters[c - 2]);
    }
    for (int r = 2; r <= 16; ++r) {
        canvas.TextOut(g.Left + g.Ru(1), y4 + g.Rrh(r), t.TestLabels[r - 2]);
    }
}

// What the ground's drawing leaves set for the marks, set without drawing the ground.
void SetMarksAttributes(Canvas& canvas) {
    // These values have to match the state after DrawLabels: its font face, and the pen and brush
    // left by DrawGrid. If a ground routine changes what it leaves, change this too, or marks
    // drawn alone will differ from those of a whole sheet. The font height is missing because the
    // caller sets it for both paths.
    canvas.SetFontName(Texts().Gothic);
    canvas.SetPenColor(Colors::Black);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(1);
    canvas.SetBrushColor(Colors::White);
    canvas.SetBrushStyle(BrushStyle::Clear);
}

// RawEntry holds one entry for each of the 11 written tests, then three trials for each of two
// apparatus tests, then two single entries. Rows 2 to 12 therefore take entries 0 to 10.
void DrawRawScores(Canvas& canvas, const RecordGrid& g, const ScoreSheet& sheet) {
    const int32_t y5 = g.TextTop(3.5);
    const int32_t x = g.Left + g.Ru(13);
    for (int r = 2; r <= 12; ++r) {
        canvas.TextOut(x, y5 + g.Rrh(r), PadLeft(sheet.RawEntry[r - FirstTestRow], 6));
    }
    for (int k = 0; k < 2; ++k) {
        const int row = 13 + k;
        // These rows show a score worked out by TestRawScore, not a raw entry; the trials behind
        // it stand to its right.
        canvas.TextOut(x, y5 + g.Rrh(row), PadNumber(TestRawScore(sheet, ApparatusTest1 + k), 6));
        // Trials 11 to 13 belong to row 13, and 14 to 16 to row 14.
        const size_t firstTrial = 11 + 3 * static_cast<size_t>(k);
        for (size_t trial = 0; trial < 3; ++trial) {
            // The trials start in the middle of columns 2, 3 and 4.
            canvas.TextOut(g.Left + R((2.5 + trial) * g.ColumnWidth), y5 + g.Rrh(row),
                           TrialText(sheet.RawEntry[firstTrial + trial]));
        }
    }
    // The six trials end at entry 16, so rows 15 and 16 take entries 17 and 18.
    canvas.TextOut(x, y5 + g.Rrh(15), PadLeft(sheet.RawEntry[17], 6));
    canvas.TextOut(x, y5 + g.Rrh(16), PadLeft(sheet.RawEntry[18], 6));
    for (const ScoreBox& box : ScoreBoxes) {
        canvas.TextOut(g.X(box.Column), y5 + g.Rrh(box.Row),
                       PadNumber(sheet.ConvScore[static_cast<size_t>(box.Section)], 6));
    }
}

// Fills the bands under the grid, aptitude i in column i + 2. Scores come from the context, levels
// from the score sheet, so the caller has to pass a pair that belongs together.
void DrawSummary(Canvas& canvas, const RecordGrid& g, const GraphContext& context,
                 const ScoreSheet& sheet) {
    const int32_t y5 = g.TextTop(3.5);
    const int32_t side = R(5.0 * g.Unit);
    for (size_t i = 0; i < AptitudeCount; ++i) {
        const int c = static_cast<int>(i) + 2;
        canvas.TextOut(g.X(c), y5 + g.Rrh(17.5), PadNumber(context.Scores[i], 6));
        const int32_t x1 = g.X(c + 0.3);
        // The ring is as wide as the 5-unit font is high and starts at the letter's own height.
        // The brush must be clear here, or the ring would be filled.
        if (sheet.AptLevel[i] == 2) {
            const int32_t y1 = y5 + g.Rrh(18.4);
            canvas.Ellipse(x1, y1, x1 + side, y1 + side);
        }
        canvas.TextOut(g.X(c), y5 + g.Rrh(18.4), PadLeft(sheet.LetterOf(sheet.AptLevel[i]), 4));
        if (sheet.AdjLevel[i] == 2) {
            const int32_t y1 = y5 + g.Rrh(19.9);
            canvas.Ellipse(x1, y1, x1 + side, y1 + side);
        }
        // Scores keeps the adjusted values after the nine plain ones, so aptitude 0 finds its own
        // at index 9. The bracketed letter goes 0.6 of a row lower.
        canvas.TextOut(g.X(c), y5 + g.Rrh(19.3), PadNumber(context.Scores[9 + i], 6));
        canvas.TextOut(g.X(c), y5 + g.Rrh(19.9),
                       BracketedLetter(sheet.LetterOf(sheet.AdjLevel[i])));
    }
}

} // namespace

void DrawResultRecordSheet(Canvas& canvas, GraphContext context, const ScoreSheet& sheet,
                           GraphParts parts) {
    const RecordGrid grid = MakeGrid(context);
    // Marks alone skips the ground and Ground alone skips the marks; any other value draws both,
    // ground first, so that the white fills do not cover the scores.
    if (parts != GraphParts::Marks) {
        DrawTitleAndFrame(canvas, grid);
        DrawLeadersAndBoxes(canvas, grid);
        DrawGrid(canvas, grid);
        const int32_t xc = DrawCaptions(canvas, grid);
        DrawLabels(canvas, grid, xc);
    } else {
        SetMarksAttributes(canvas);
    }
    // DrawLabels leaves a 4-unit font and SetMarksAttributes sets no height, so the size of the
    // marks is set here for both paths.
    canvas.SetFontHeight(-R(5.0 * grid.Unit));
    if (parts != GraphParts::Ground) {
        DrawRawScores(canvas, grid, sheet);
        DrawSummary(canvas, grid, context, sheet);
    }
}
