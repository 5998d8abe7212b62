// The occupational group table: 40 group rows under a heading band, the area column at the
// left, nine criterion columns whose cells are one em of the table font wide.
#include "UGraphBase.h"

#include "FixedFormat.h"
#include "GraphTexts.h"
#include "GraphUnits.h"
#include "GroupMatching.h"

#include <algorithm>
#include <array>

namespace {

struct AreaLayout {
    int NumberRow;  // n: rows above the area's number
    double NameRow; // p: where its name lines start, in rows
};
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

struct TableGrid {
    int32_t Left, Top;
    int64_t Height;
    GraphUnit f;
    int32_t a, em, v, w, x0, xR, xH;
    std::array<int32_t, AptitudeCount + 1> CellStart; // cs of each column, then 29

    int32_t RowTop(int row) const { return Top + a + row * v; }
    int32_t TextTop(int row) const { return Top + a + R((row + 0.3) * v); }
    int32_t Rf(double k) const { return R(k * f); }
    int32_t CellX(int32_t cell) const { return x0 + cell * em; }
};

TableGrid MakeGrid(const GraphContext& c) {
    TableGrid g{};
    g.Left = c.Left;
    g.Top = c.Top;
    g.Height = static_cast<int64_t>(c.Bottom) - c.Top;
    g.f = DivideUnit(static_cast<double>(g.Height), 250);
    g.a = g.Rf(12);
    g.em = static_cast<int32_t>(g.Height / 75);
    g.v = static_cast<int32_t>(g.Height / 42);
    g.w = static_cast<int32_t>(g.Height / 80);
    g.x0 = g.Left + g.a + g.Rf(61);
    g.xR = g.x0 + 29 * g.em;
    g.xH = g.Left + g.a + g.Rf(50);
    g.CellStart[0] = 0;
    for (size_t j = 0; j < AptitudeCount; ++j) {
        g.CellStart[j + 1] = g.CellStart[j] + CriterionColumnWidths[j];
    }
    return g;
}

// The line through the letter of `level` in the column ending at cell ce.
void DrawShortfallLine(Canvas& canvas, const TableGrid& g, int32_t ce, int32_t level, int row) {
    const double letter = std::clamp<int32_t>(level, 0, LevelCount - 1);
    const int32_t x = g.x0 + R(g.em * (letter + ce - 5 - 0.5));
    canvas.Line(x, g.RowTop(row), x, g.RowTop(row + 1));
}

void DrawCriterionCell(Canvas& canvas, const TableGrid& g, const ScoreSheet& sheet,
                       const GroupResult& result, int row, size_t j) {
    const int32_t cs = g.CellStart[j];
    const int32_t ce = g.CellStart[j + 1];
    const int32_t c = EffectiveCriterion(static_cast<int>(j), sheet.Table.Jobs[row].Criteria[j]);
    const int32_t y1 = g.RowTop(row);
    const int32_t y2 = g.RowTop(row + 1);
    const int32_t ty = g.TextTop(row);
    canvas.SetPenColor(Colors::Black);
    if (c == 0) {
        canvas.SetBrushColor(Colors::Silver);
        canvas.SetBrushStyle(BrushStyle::Solid);
        canvas.Rectangle(g.CellX(cs), y1, g.CellX(ce) + 1, y2 + 1);
        return;
    }
    canvas.SetBrushColor(Colors::White);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.TextOut(g.CellX(cs), ty, PadLeft(shortfallLetters()[c], 2 * (ce - cs)));
    canvas.SetBrushStyle(BrushStyle::Clear);
    if (c >= 4) {
        canvas.Ellipse(g.CellX(cs + 1), ty - 1, g.CellX(cs + 2) + 1, ty + g.em);
    }
    canvas.SetBrushColor(Colors::Silver);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.Rectangle(g.CellX(cs), y1, g.CellX(ce - c) + 1, y2 + 1);
    canvas.SetPenColor(Colors::Red);
    if (result.ShortOnAptitude[j]) {
        DrawShortfallLine(canvas, g, ce, sheet.AptLevel[j], row);
    }
    canvas.SetPenColor(Colors::Blue);
    if (result.ShortOnAdjusted[j]) {
        DrawShortfallLine(canvas, g, ce, sheet.AdjLevel[j], row);
    }
}

void DrawGroupRow(Canvas& canvas, const TableGrid& g, const ScoreSheet& sheet,
                  const GroupResult& result, int row) {
    const GraphTexts& t = Texts();
    const int32_t y1 = g.RowTop(row);
    const int32_t ty = g.TextTop(row);
    canvas.SetBrushColor(Colors::White);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.Rectangle(g.Left + g.a, y1, g.xR + 1, g.RowTop(row + 1) + 1);
    canvas.SetFontName(t.Mincho);
    canvas.TextOut(g.Left + g.a + g.Rf(2), ty, "(" + PadNumber(row + 1, 2) + ")");
    canvas.TextOut(g.Left + g.a + g.Rf(9), ty, sheet.Table.Jobs[row].Name);
    canvas.Line(g.Left + g.a, y1, g.xR, y1);
    canvas.SetFontName(t.Gothic);
    for (size_t j = 0; j < AptitudeCount; ++j) {
        DrawCriterionCell(canvas, g, sheet, result, row, j);
    }
    canvas.SetBrushColor(Colors::White);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetFontName(t.Gothic);
    canvas.TextOut(g.xH, ty, t.ResultLetters);
    canvas.SetPenColor(Colors::Black);
    canvas.SetBrushStyle(BrushStyle::Clear);
    const int32_t k = static_cast<int32_t>(result.Match);
    canvas.Ellipse(g.xH + k * g.em - 1, ty - 1, g.xH + (k + 1) * g.em, ty + g.em);
}

void DrawHeadingLevel(Canvas& canvas, const TableGrid& g, const std::string& letter, bool circled,
                      int32_t xc, double textRow, double circleRow) {
    canvas.TextOut(xc, g.Top + g.Rf(textRow), letter);
    if (circled) {
        canvas.Ellipse(xc, g.Top + g.Rf(circleRow) + 1, xc + g.em + g.Rf(0.5) - 1,
                       g.Top + g.Rf(textRow) + g.em);
    }
}

void DrawColumnHeadings(Canvas& canvas, const TableGrid& g, const ScoreSheet& sheet) {
    const GraphTexts& t = Texts();
    for (size_t j = 0; j < AptitudeCount; ++j) {
        const int32_t cs = g.CellStart[j];
        const double cj = cs + (g.CellStart[j + 1] - cs) / 2.0;
        const int32_t xc = g.x0 + R(g.em * (cj - 0.5));
        canvas.TextOut(xc, g.Top + g.Rf(0.5), t.AptitudeLetters[j]);
        canvas.TextOut(g.x0 + R(g.em * (cj - 1)) + 1, g.Top + g.Rf(8), t.CriterionBrackets);
        canvas.SetFontColor(Colors::Red);
        canvas.SetPenColor(Colors::Red);
        DrawHeadingLevel(canvas, g, sheet.LetterOf(sheet.AptLevel[j]), sheet.AptLevel[j] == 2, xc,
                         4.5, 4);
        canvas.SetFontColor(Colors::Blue);
        canvas.SetPenColor(Colors::Blue);
        DrawHeadingLevel(canvas, g, sheet.LetterOf(sheet.AdjLevel[j]), sheet.AdjLevel[j] == 2, xc,
                         8, 7.5);
        canvas.SetFontColor(Colors::Black);
        canvas.SetPenColor(Colors::Black);
        canvas.Line(g.CellX(cs), g.Top, g.CellX(cs), g.RowTop(JobCount));
    }
}

void DrawHeadingBand(Canvas& canvas, const TableGrid& g, const ScoreSheet& sheet) {
    canvas.SetPenColor(Colors::Black);
    canvas.SetBrushColor(Colors::White);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.Rectangle(g.Left, g.Top, g.xR + 1, g.Top + g.a + 1);
    canvas.SetBrushStyle(BrushStyle::Clear);
    DrawColumnHeadings(canvas, g, sheet);
    canvas.Line(g.x0, g.Top + g.Rf(3.5), g.xR, g.Top + g.Rf(3.5));
    for (const int32_t x : {g.Left, g.Left + g.a, g.Left + g.a + g.Rf(49), g.xR}) {
        canvas.Line(x, g.Top, x, g.RowTop(JobCount));
    }
}

void DrawAreaColumn(Canvas& canvas, const TableGrid& g) {
    const GraphTexts& t = Texts();
    canvas.SetFontName(t.ProportionalMincho);
    canvas.SetFontHeight(-static_cast<int32_t>(g.Height / 90));
    canvas.TextOut(g.Left + g.Rf(2), g.Top + g.Rf(2), t.HeadingTexts[0]);
    canvas.TextOut(g.Left + g.Rf(2), g.Top + g.Rf(6), t.HeadingTexts[1]);
    canvas.TextOut(g.Left + g.Rf(27), g.Top + g.Rf(4), t.HeadingTexts[2]);
    canvas.TextOut(g.Left + g.Rf(63), g.Top + g.Rf(2), t.HeadingTexts[3]);
    canvas.TextOut(g.Left + g.Rf(63), g.Top + g.Rf(6), t.HeadingTexts[4]);
    canvas.SetBrushStyle(BrushStyle::Clear);
    const int32_t x = g.Left + g.Rf(1);
    for (size_t area = 0; area < AreaCount; ++area) {
        const AreaLayout& layout = AreaLayouts[area];
        canvas.TextOut(x, g.Top + g.a + R(layout.NumberRow * static_cast<double>(g.v)),
                       t.AreaNumbers[area]);
        int k = area == 0 ? 0 : 1;
        for (const std::string& line : t.AreaNames[area]) {
            if (!line.empty()) {
                canvas.TextOut(x, g.Top + g.a + R(layout.NameRow * g.v + k * g.w), line);
                ++k;
            }
        }
    }
    for (const OccupationalArea& area : OccupationalAreas) {
        const int32_t y = g.RowTop(area.LastGroup);
        canvas.Line(g.Left, y, g.Left + g.a, y);
    }
}

} // namespace

void DrawGroupMatchTable(Canvas& canvas, GraphContext context, const ScoreSheet& sheet) {
    const TableGrid g = MakeGrid(context);
    const auto results = MatchOccupationalGroups(sheet.Table.Jobs, sheet.AptLevel, sheet.AdjLevel);
    canvas.SetFontName(Texts().Gothic);
    canvas.SetFontHeight(-g.em);
    canvas.SetPenColor(Colors::Black);
    for (int row = 0; row < JobCount; ++row) {
        DrawGroupRow(canvas, g, sheet, results[static_cast<size_t>(row)], row);
    }
    DrawHeadingBand(canvas, g, sheet);
    DrawAreaColumn(canvas, g);
    canvas.SetFontHeight(-static_cast<int32_t>(g.Height / 90));
    canvas.TextOut(g.Left + g.a, g.RowTop(JobCount), Texts().Legend);
}
