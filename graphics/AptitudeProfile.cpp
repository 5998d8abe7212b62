// The aptitude profile chart: score axis 45 (Bottom) to 155 (Top), nine aptitude columns.
#include "graphics/UGraphBase.h"

#include "graphics/FixedFormat.h"
#include "graphics/GraphTexts.h"
#include "graphics/GraphUnits.h"
#include "graphics/SheetGrid.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Two points inside the axis ends of 45 and 155, so that the dots of extreme scores do not sit on
// the chart's edge.
constexpr int32_t LowestPlotted = 47;
constexpr int32_t HighestPlotted = 153;
// Indices of the lines in DrawScoreGrid, where line i stands for the score 150 - 5i: these are
// 125, 110, 100, 90 and 75.
constexpr std::array<int, 5> LevelBoundaryLines{5, 8, 10, 12, 15};
// Midway between the boundaries: the first level runs from grid row 1 to row 6, its middle is row
// 3.5, hence 7 half steps.
constexpr std::array<int, 6> LevelLetterRows{7, 15, 20, 24, 29, 37}; // in half grid steps
constexpr std::array<double, 9> VerticalCaptionRows{5, 6.5, 8, 10.5, 12, 13.5, 15, 16.5, 18};

struct ChartGrid : SheetGrid {
    int32_t GridY(double k) const { return Top + R(k * RowHeight); }
    // Columns stand at odd multiples of ColumnWidth: the first at 1, the ninth at 17, one width
    // short of the right axis at 18.
    int32_t ColumnX(int i) const { return Left + R((2.0 * i + 1) * ColumnWidth); }
    // Maps a clamped score to a height above Bottom, 110 points filling the axis. With 1100 pixels
    // between Top and Bottom, score 100 is 55 points up and lies 550 pixels above Bottom; score 30
    // is drawn as 47, 20 pixels above it. The product is taken in 64 bits so that it cannot
    // overflow.
    int32_t PlotY(int32_t score) const {
        const int64_t product = static_cast<int64_t>(Bottom) - Top;
        const int64_t points =
            static_cast<int64_t>(std::clamp(score, LowestPlotted, HighestPlotted)) - 45;
        return static_cast<int32_t>(
            Bottom - static_cast<int64_t>(R(static_cast<double>(product * points) / 110)));
    }
};

// The drawing and ProfilePoint both take their grid from here, which keeps points placed by other
// routines on the drawn axes.
ChartGrid ChartGridOf(const GraphContext& context) {
    return ChartGrid{MakeSheetGrid(context, 18, 22, 3)};
}

// Text extents of the current font: d(n) is the width of n zeros, Th the height of "0".
struct DigitMetrics {
    int32_t Th = 0;
    int32_t D4 = 0, D6 = 0, D7 = 0, D8 = 0, D12 = 0;
};

// Measures with the font in force, so its name and height must be set beforehand.
DigitMetrics MeasureDigits(Canvas& canvas) {
    DigitMetrics m;
    m.Th = canvas.TextHeight("0");
    m.D4 = canvas.TextWidth(std::string(4, '0'));
    m.D6 = canvas.TextWidth(std::string(6, '0'));
    m.D7 = canvas.TextWidth(std::string(7, '0'));
    m.D8 = canvas.TextWidth(std::string(8, '0'));
    m.D12 = canvas.TextWidth(std::string(12, '0'));
    return m;
}

// Goes first, since its filled bands would cover lines and letters. One grid row is 5 points, so
// the grey band spans scores 125 to 75 and the darker one, painted over it, 110 to 90. The added 1
// makes up for the exclusive right and bottom edges.
void DrawBands(Canvas& canvas, const ChartGrid& g) {
    canvas.SetPenColor(Colors::Black);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetBrushColor(Colors::LightGrey);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.Rectangle(g.Left, g.GridY(0.4), g.Right + 1, g.GridY(1) + 1);
    canvas.Rectangle(g.Left, g.GridY(21), g.Right + 1, g.GridY(21.6) + 1);
    canvas.SetPenStyle(PenStyle::Clear);
    canvas.Rectangle(g.Left, g.GridY(6), g.Right + 1, g.GridY(16) + 1);
    canvas.SetBrushColor(Colors::Silver);
    canvas.Rectangle(g.Left, g.GridY(9), g.Right + 1, g.GridY(13) + 1);
}

void DrawAxesAndLevelBoxes(Canvas& canvas, const ChartGrid& g, const DigitMetrics& m) {
    canvas.SetPenColor(Colors::Black);
    canvas.SetPenStyle(PenStyle::Solid);
    // The clear brush keeps the two overlapping boxes from painting over each other, and
    // DrawScoreGrid inherits it for its labels.
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.Line(g.Left, g.Bottom, g.Left, g.Top);
    const int32_t axisRight = g.Left + R(18.0 * g.ColumnWidth);
    canvas.Line(axisRight, g.Bottom, axisRight, g.Top);
    canvas.Rectangle(g.Left - m.D12, g.GridY(1), g.Left - m.D4 + 1, g.GridY(21) + 1);
    canvas.Rectangle(g.Left - m.D8, g.GridY(1), g.Left - m.D4 + 1, g.GridY(21) + 1);
}

// Draws 21 lines from 150 down to 50. Even ones are solid and labelled, odd ones dotted. The pen
// style is set twice in a pass because a level boundary may fall on a dotted line, as at 125.
void DrawScoreGrid(Canvas& canvas, const ChartGrid& g, const DigitMetrics& m) {
    for (int i = 0; i <= 20; ++i) {
        const int32_t y = g.GridY(i + 1);
        if (std::find(LevelBoundaryLines.begin(), LevelBoundaryLines.end(), i) !=
            LevelBoundaryLines.end()) {
            canvas.SetPenStyle(PenStyle::Solid);
            canvas.Line(g.Left - m.D8, y, g.Left - m.D4, y);
        }
        canvas.SetPenStyle(i % 2 == 1 ? PenStyle::Dotted : PenStyle::Solid);
        canvas.Line(g.Left, y, g.Right, y);
        if (i % 2 == 0) {
            canvas.TextOut(g.Left - m.D4, y - m.Th / 2, PadNumber(150 - 5 * i, 3));
        }
    }
}

void DrawLevelLetters(Canvas& canvas, const ChartGrid& g, const DigitMetrics& m,
                      int32_t characterHeight) {
    canvas.SetBrushStyle(BrushStyle::Clear);
    // The circle is centred on grid row 10, the height of the third letter (20 half steps).
    const int32_t r = (3 * characterHeight) / 5;
    const int32_t cx = g.Left - m.D6;
    const int32_t cy = g.GridY(10);
    canvas.Ellipse(cx - r, cy - r, cx + r, cy + r);
    for (size_t k = 0; k < LevelLetterRows.size(); ++k) {
        // Half the text height is taken off to centre the letter on its row: row value 7, a row
        // height of 20 and a text height of 10 give 70 - 5 = 65 below Top.
        const int32_t y = g.Top + R(LevelLetterRows[k] * static_cast<double>(g.RowHeight) / 2 -
                                    static_cast<double>(m.Th) / 2);
        canvas.TextOut(g.Left - m.D7, y, DefaultLevelLetters()[k]);
    }
}

void DrawColumnsAndNames(Canvas& canvas, const ChartGrid& g, const DigitMetrics& m) {
    canvas.SetPenStyle(PenStyle::Solid);
    for (int i = 0; i < AptitudeCount; ++i) {
        canvas.Line(g.ColumnX(i), g.Bottom, g.ColumnX(i), g.Top);
    }
    const GraphTexts& t = Texts();
    // Changes the face after the metrics were taken, so the offsets below still use the text
    // height of the earlier face. The new face stays set for whoever draws next.
    canvas.SetFontName(t.Mincho);
    canvas.TextOut(g.Left + R(-2.0 * g.ColumnWidth) - m.Th, g.Bottom, t.LevelAxisCaption);
    for (int i = 0; i < AptitudeCount; ++i) {
        canvas.TextOut(g.ColumnX(i) - m.Th, g.Bottom, t.AptitudeNames[i]);
    }
    const int32_t captionX = g.Left + R(-2.5 * g.ColumnWidth) - m.Th;
    for (size_t k = 0; k < VerticalCaptionRows.size(); ++k) {
        canvas.TextOut(captionX, g.GridY(VerticalCaptionRows[k]), t.VerticalCaption[k]);
    }
}

// Draws nine consecutive scores starting at firstScore. Pen style and width come from the caller.
void DrawScoreLine(Canvas& canvas, const ChartGrid& g, const GraphContext& context,
                   size_t firstScore, CanvasColor color) {
    canvas.SetPenColor(color);
    canvas.SetBrushColor(color);
    canvas.SetBrushStyle(BrushStyle::Solid);
    const int32_t r = R(0.5 * g.Unit);
    std::vector<CanvasPoint> points;
    for (int i = 0; i < AptitudeCount; ++i) {
        const CanvasPoint p{g.ColumnX(i),
                            g.PlotY(context.Scores[firstScore + static_cast<size_t>(i)])};
        // With the exclusive edges this covers 2r - 1 pixels centred on the point: r = 3 reaches
        // from 2 before it to 2 after it.
        canvas.Ellipse(p.X - r + 1, p.Y - r + 1, p.X + r, p.Y + r);
        points.push_back(p);
    }
    canvas.Polyline(points);
}

int32_t CharacterHeight(const ChartGrid& g) {
    return R(2.5 * g.Unit);
}

// The font is set before measuring, and the bands are painted before everything that lies on them.
void DrawChartGround(Canvas& canvas, const ChartGrid& g) {
    const int32_t characterHeight = CharacterHeight(g);
    canvas.SetFontName(Texts().Gothic);
    canvas.SetFontHeight(-characterHeight);
    const DigitMetrics metrics = MeasureDigits(canvas);
    DrawBands(canvas, g);
    DrawAxesAndLevelBoxes(canvas, g, metrics);
    DrawScoreGrid(canvas, g, metrics);
    DrawLevelLetters(canvas, g, metrics, characterHeight);
    DrawColumnsAndNames(canvas, g, metrics);
}

} // namespace

// Marks leaves out the ground and Ground leaves out the score lines. The blue line, from the
// second nine scores, is drawn over the red one. The ground sets no pen width and uses the one it
// finds; on return the width is 1.
void DrawAptitudeProfile(Canvas& canvas, GraphContext context, GraphParts parts) {
    const ChartGrid g = ChartGridOf(context);
    if (parts != GraphParts::Marks) {
        DrawChartGround(canvas, g);
    }
    if (parts != GraphParts::Ground) {
        canvas.SetPenStyle(PenStyle::Solid);
        canvas.SetPenWidth(R(0.5 * g.Unit));
        DrawScoreLine(canvas, g, context, 0, Colors::Red);
        DrawScoreLine(canvas, g, context, AptitudeCount, Colors::Blue);
    }
    canvas.SetPenWidth(1);
}

int32_t ProfileTextHeight(GraphContext context) {
    return CharacterHeight(ChartGridOf(context));
}

// Clamps as the score lines do, so a value outside 47 to 153 lands on the nearest plotted height.
CanvasPoint ProfilePoint(GraphContext context, int aptitude, int32_t score) {
    const ChartGrid g = ChartGridOf(context);
    return {g.ColumnX(aptitude), g.PlotY(score)};
}
