// The class summary page: heading, aptitude table and class profile on the left, the group
// table on the right where the report page has its group sheet.
#include "graphics/SummaryPage.h"

#include "graphics/FixedFormat.h"
#include "graphics/GraphContext.h"
#include "graphics/GraphTexts.h"
#include "graphics/GraphUnits.h"
#include "graphics/SampleTableMark.h"
#include "graphics/UGraphBase.h"
#include "text/CoreTexts.h"

#include <algorithm>
#include <vector>

namespace {

// The fixed texts of the summary page, CP932, converted once.
struct SummaryTexts {
    std::string Title, GroupTitle, TestDate, TargetGroup, Scorer, Examinees, Skipped, NotScored;
    std::string AptitudeHeading, LevelHeading, ScoreKind, AdjustedKind;
    std::array<std::string, 4> FigureHeadings; // mean, sd, lowest, highest
    std::array<std::string, LevelCount> LevelHeadings;
    // In the order of GroupSummary::Counts, since headings and counts are drawn with the same
    // index.
    std::array<std::string, 3> MatchLetters; // "Ｈ" "ｍ" "Ｌ"
};

const SummaryTexts& Words() {
    // A function-local static is initialised on the first call, so the conversions run once and
    // later calls return the same object.
    static const SummaryTexts texts = [] {
        using CoreTexts::Sjis;
        SummaryTexts t;
        t.Title = Sjis("ク ラ ス 集 計 表");
        t.GroupTitle = Sjis("適 性 職 業 群 別 人 数");
        t.TestDate = Sjis("実施日 ");
        t.TargetGroup = Sjis("対象者 ");
        t.Scorer = Sjis("　　採点者 ");
        // The %d in this and the next two texts is filled by FormatD in DrawHeading.
        t.Examinees = Sjis("　　受検者 %d 人");
        t.Skipped = Sjis("（空の行 %d を除く）");
        t.NotScored = Sjis("　　未採点 %d 人（集計に含めず）");
        t.AptitudeHeading = Sjis("適性能");
        t.LevelHeading = Sjis("評価段階別の人数");
        t.ScoreKind = Sjis("得点");
        t.AdjustedKind = Sjis("補正");
        t.FigureHeadings = {Sjis("平均"), Sjis("標準偏差"), Sjis("最低"), Sjis("最高")};
        t.LevelHeadings = {Sjis("Ａ"),   Sjis("Ｂ"), Sjis("上Ｃ"),
                           Sjis("下Ｃ"), Sjis("Ｄ"), Sjis("Ｅ")};
        t.MatchLetters = {Sjis("Ｈ"), Sjis("ｍ"), Sjis("Ｌ")};
        return t;
    }();
    return texts;
}

// Two heading rows and a pair of rows for each of the nine aptitudes: 2 + 18 = 20.
constexpr int TableRows = 2 + 2 * AptitudeCount;
// Columns 0 and 1 hold the letter and the kind of row, 2 to 5 the four figures, and 6 to 11 the
// level counts.
constexpr size_t FirstLevelColumn = 6;

// size * numerator div denominator, the product taken wide enough not to overflow.
int32_t Part(int32_t size, int64_t numerator, int64_t denominator) {
    // The division drops the fraction: Part(2100, 19, 40) is 997, not 997.5.
    return static_cast<int32_t>(static_cast<int64_t>(size) * numerator / denominator);
}

GraphContext Box(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return MakeGraphContext(left, top, right, bottom, 0.0f, 0.0f);
}

// The texts of one table row, by column.
using RowTexts = std::array<std::string, 12>;

// Builds the plain or the adjusted row of one aptitude. Column 0 stays empty because the letter
// spans both rows and is drawn separately. Without any scores the four figures stay blank, while
// the level counts are still written.
RowTexts ScoreRow(const AptitudeSummary& s, bool adjusted) {
    RowTexts row;
    row[1] = adjusted ? Words().AdjustedKind : Words().ScoreKind;
    if (s.Count > 0) {
        row[2] = TenthsText(adjusted ? s.AdjustedMeanTenths : s.MeanTenths);
        row[3] = TenthsText(adjusted ? s.AdjustedSdTenths : s.SdTenths);
        // The lowest and highest score are given for the plain scores only; the cells of the
        // adjusted row stay blank.
        row[4] = adjusted ? "" : std::to_string(s.Min);
        row[5] = adjusted ? "" : std::to_string(s.Max);
    }
    const auto& levels = adjusted ? s.AdjustedLevels : s.Levels;
    for (size_t k = 0; k < LevelCount; ++k) {
        row[FirstLevelColumn + k] = std::to_string(levels[k]);
    }
    return row;
}

// Row 0 is the headings and takes part in measuring the columns. Aptitude a follows at 1 + 2a
// (plain) and 2 + 2a (adjusted), an order on which DrawTableFigures relies.
std::vector<RowTexts> TableRowsOf(const ClassSummary& summary) {
    RowTexts heading; // the headings, and a letter to size the letter column
    heading[0] = FullWidthAptitudeLetter(0);
    std::copy(Words().FigureHeadings.begin(), Words().FigureHeadings.end(), heading.begin() + 2);
    std::copy(Words().LevelHeadings.begin(), Words().LevelHeadings.end(),
              heading.begin() + FirstLevelColumn);
    std::vector<RowTexts> rows{heading};
    for (const AptitudeSummary& s : summary.Aptitudes) {
        rows.push_back(ScoreRow(s, false));
        rows.push_back(ScoreRow(s, true));
    }
    return rows;
}

// Right-aligned, half an em inside the right edge x2.
void TextRight(Canvas& canvas, int32_t x2, int32_t y, int32_t em, const std::string& text) {
    canvas.TextOut(x2 - em / 2 - canvas.TextWidth(text), y, text);
}

void TextCentred(Canvas& canvas, int32_t x1, int32_t x2, int32_t y, const std::string& text) {
    canvas.TextOut(x1 + (x2 - x1 - canvas.TextWidth(text)) / 2, y, text);
}

// The em `em`, made smaller when the text would not fit `width` in a fixed-pitch face.
int32_t FitWidth(const std::string& text, int32_t width, int32_t em) {
    // In CP932 a full-width character takes two bytes and a half-width one takes one, so in a
    // fixed-pitch face each byte is half an em wide. A text of 80 bytes in 600 pixels allows an em
    // of 2 * 600 / 80 = 15.
    const auto bytes = static_cast<int64_t>(text.size());
    return bytes == 0 ? em : static_cast<int32_t>(std::min<int64_t>(em, 2 * width / bytes));
}

// Stacks three lines at 0, 45 and 72 percent of the area's height, with ems of at most 30, 20 and
// 20 percent. Each line is shrunk by itself, so a long list of figures does not make the title
// smaller.
void DrawHeading(Canvas& canvas, const GraphContext& area, const ClassSummary& summary,
                 const SummaryHeading& heading) {
    const GraphTexts& t = Texts();
    const int32_t height = area.Bottom - area.Top;
    const int32_t width = area.Right - area.Left;
    canvas.SetFontName(t.Mincho);
    canvas.SetFontColor(Colors::Black);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFontHeight(-FitWidth(Words().Title, width, Part(height, 3, 10)));
    canvas.TextOut(area.Left, area.Top, Words().Title);
    // The whole line is put together before FitWidth sees it, so the optional counts are included
    // in the fit.
    std::string figures = Words().TestDate + heading.TestDate + Words().Scorer + heading.Scorer +
                          CoreTexts::FormatD(Words().Examinees, summary.Examinees);
    if (summary.Skipped > 0) {
        figures += CoreTexts::FormatD(Words().Skipped, summary.Skipped);
    }
    if (summary.NotScored > 0) {
        figures += CoreTexts::FormatD(Words().NotScored, summary.NotScored);
    }
    const std::string target = Words().TargetGroup + heading.TargetGroup;
    const int32_t em = Part(height, 2, 10);
    canvas.SetFontHeight(-FitWidth(figures, width, em));
    canvas.TextOut(area.Left, area.Top + Part(height, 45, 100), figures);
    canvas.SetFontHeight(-FitWidth(target, width, em));
    canvas.TextOut(area.Left, area.Top + Part(height, 72, 100), target);
}

// Rows count from 0 at the area's top; row TableRows gives the bottom edge. As the row height is a
// whole number of pixels, that edge can lie a little above area.Bottom.
int32_t RowY(const GraphContext& area, const SummaryTableGrid& g, int row) {
    return area.Top + row * g.RowHeight;
}

// The filled frame has to come before the lines. It leaves the brush solid, so DrawTable clears it
// before any text is drawn.
void DrawTableLines(Canvas& canvas, const GraphContext& area, const SummaryTableGrid& g) {
    const int32_t bottom = RowY(area, g, TableRows);
    canvas.SetPenColor(Colors::Black);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetBrushColor(Colors::White);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.Rectangle(g.ColumnX.front(), area.Top, g.ColumnX.back() + 1, bottom + 1);
    for (size_t c = 1; c + 1 < g.ColumnX.size(); ++c) {
        const int row = c == 1 ? 2 : c > FirstLevelColumn ? 1 : 0;
        canvas.Line(g.ColumnX[c], RowY(area, g, row), g.ColumnX[c], bottom);
    }
    canvas.Line(g.ColumnX[FirstLevelColumn], RowY(area, g, 1), g.ColumnX.back(), RowY(area, g, 1));
    // A solid line opens each aptitude's pair of rows and a dotted one parts them: for a = 0 at
    // rows 2 and 3. The dotted line starts at column 1, leaving the letter's cell whole.
    for (int a = 0; a < AptitudeCount; ++a) {
        canvas.SetPenStyle(PenStyle::Solid);
        canvas.Line(g.ColumnX.front(), RowY(area, g, 2 + 2 * a), g.ColumnX.back(),
                    RowY(area, g, 2 + 2 * a));
        canvas.SetPenStyle(PenStyle::Dotted);
        canvas.Line(g.ColumnX[1], RowY(area, g, 3 + 2 * a), g.ColumnX.back(),
                    RowY(area, g, 3 + 2 * a));
    }
    canvas.SetPenStyle(PenStyle::Solid);
}

void DrawTableHeadings(Canvas& canvas, const GraphContext& area, const SummaryTableGrid& g) {
    const SummaryTexts& w = Words();
    // Lift centres a text within one row. Middle centres it on the boundary between the two
    // heading rows, for headings that span both.
    const int32_t lift = (g.RowHeight - g.Em) / 2;
    const int32_t middle = RowY(area, g, 1) - g.Em / 2;
    canvas.SetFontName(Texts().Mincho);
    TextCentred(canvas, g.ColumnX[0], g.ColumnX[2], middle, w.AptitudeHeading);
    for (size_t k = 0; k < w.FigureHeadings.size(); ++k) {
        TextCentred(canvas, g.ColumnX[2 + k], g.ColumnX[3 + k], middle, w.FigureHeadings[k]);
    }
    TextCentred(canvas, g.ColumnX[FirstLevelColumn], g.ColumnX.back(), area.Top + lift,
                w.LevelHeading);
    for (size_t k = 0; k < LevelCount; ++k) {
        TextCentred(canvas, g.ColumnX[FirstLevelColumn + k], g.ColumnX[FirstLevelColumn + k + 1],
                    RowY(area, g, 1) + lift, w.LevelHeadings[k]);
    }
}

// Takes the rows of TableRowsOf, whose order it assumes, and draws texts in Mincho and figures in
// Gothic. Font and colour are set again for each part because the previous part changed them.
void DrawTableFigures(Canvas& canvas, const GraphContext& area, const SummaryTableGrid& g,
                      const std::vector<RowTexts>& rows) {
    const int32_t lift = (g.RowHeight - g.Em) / 2;
    for (int a = 0; a < AptitudeCount; ++a) {
        canvas.SetFontName(Texts().Mincho);
        canvas.SetFontColor(Colors::Black);
        // Row 3 + 2a begins halfway down the aptitude's pair of rows, so the letter is centred on
        // the dotted line's height.
        TextCentred(canvas, g.ColumnX[0], g.ColumnX[1], RowY(area, g, 3 + 2 * a) - g.Em / 2,
                    FullWidthAptitudeLetter(static_cast<size_t>(a)));
        for (int k = 0; k < 2; ++k) {
            const int row = 2 + 2 * a + k;
            // The grid has two heading rows but the list has one heading entry, so the indexes
            // differ by one: for a = 3, k = 1, grid row 9 shows rows[8].
            const RowTexts& texts = rows[static_cast<size_t>(1 + 2 * a + k)];
            canvas.SetFontName(Texts().Mincho);
            canvas.SetFontColor(k == 0 ? Colors::Red : Colors::Blue);
            TextCentred(canvas, g.ColumnX[1], g.ColumnX[2], RowY(area, g, row) + lift, texts[1]);
            canvas.SetFontName(Texts().Gothic);
            canvas.SetFontColor(Colors::Black);
            for (size_t c = 2; c < texts.size(); ++c) {
                // ColumnX[c + 1] is the right edge of column c. Blank cells are passed as empty
                // texts.
                TextRight(canvas, g.ColumnX[c + 1], RowY(area, g, row) + lift, g.Em, texts[c]);
            }
        }
    }
}

// The layout measures the same TableRowsOf that is drawn here, so the column widths suit the
// texts. The brush is cleared after the lines, and the em set here holds for both headings and
// figures.
void DrawTable(Canvas& canvas, const GraphContext& area, const ClassSummary& summary) {
    const SummaryTableGrid g = LayOutSummaryTable(area, summary);
    DrawTableLines(canvas, area, g);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFontHeight(-g.Em);
    DrawTableHeadings(canvas, area, g);
    DrawTableFigures(canvas, area, g, TableRowsOf(summary));
}

// The profile chart with the class means as its score lines and a bar from the lowest to the
// highest aptitude score of each column; an empty class shows the chart alone.
void DrawClassProfile(Canvas& canvas, GraphContext area, const ClassSummary& summary) {
    // The grid goes first, the bars over it and the score lines last, so a filled bar covers
    // neither a line nor a mark. The area is a copy, and its Scores are overwritten below to carry
    // the class means into the chart.
    DrawAptitudeProfile(canvas, area, GraphParts::Ground);
    if (summary.Examinees == 0) {
        return;
    }
    // Half a bar is a sixteenth of the distance between two columns, and at least one pixel. Only
    // the X of the points counts, so the score 100 has no effect on the width. A distance of 48
    // gives 3, a bar 7 pixels wide.
    const int32_t half =
        std::max<int32_t>(1, (ProfilePoint(area, 1, 100).X - ProfilePoint(area, 0, 100).X) / 16);
    canvas.SetPenColor(Colors::Black);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(1);
    canvas.SetBrushColor(Colors::White);
    canvas.SetBrushStyle(BrushStyle::Solid);
    for (int a = 0; a < AptitudeCount; ++a) {
        const AptitudeSummary& s = summary.Aptitudes[static_cast<size_t>(a)];
        // The highest score supplies the top edge and the lowest the bottom edge. When both are
        // equal, the added pixel still leaves a bar one pixel high.
        const CanvasPoint high = ProfilePoint(area, a, s.Max);
        const CanvasPoint low = ProfilePoint(area, a, s.Min);
        canvas.Rectangle(high.X - half, high.Y, high.X + half + 1, low.Y + 1);
        // The means are kept in tenths: 1034 stands for 103.4. The adjusted means go into the
        // second half of Scores, from index 9.
        area.Scores[static_cast<size_t>(a)] = R(static_cast<double>(s.MeanTenths) / 10);
        area.Scores[static_cast<size_t>(a + AptitudeCount)] =
            R(static_cast<double>(s.AdjustedMeanTenths) / 10);
    }
    DrawAptitudeProfile(canvas, area, GraphParts::Marks);
}

// Expects the frame, rows and column lines to be drawn already, as the headings go on top with a
// clear brush. The title stands above area.Top, so the area needs free space over it.
void DrawGroupHeadings(Canvas& canvas, const GraphContext& area, const GroupTableLayout& t) {
    const GraphUnit q = DivideUnit(Extent(area.Top, area.Bottom), 240);
    canvas.SetFontName(Texts().Mincho);
    canvas.SetFontColor(Colors::Black);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFontHeight(-R(6.0 * q));
    canvas.TextOut(area.Left + R(50.0 * q), area.Top - R(10.0 * q), Words().GroupTitle);
    canvas.SetFontName(Texts().Gothic);
    canvas.SetFontHeight(-t.Em);
    // DrawGroupRow and DrawGroupTable compute the same width; the three must agree, or headings,
    // counts and lines drift apart.
    const int32_t column = (t.Right - t.NameRight) / 3;
    for (int k = 0; k < 3; ++k) {
        TextCentred(canvas, t.NameRight + k * column, t.NameRight + (k + 1) * column,
                    area.Top + (t.RowsTop - area.Top - t.Em) / 2,
                    Words().MatchLetters[static_cast<size_t>(k)]);
    }
}

// Draws the grey bars first, without an outline, then the row's line and texts over them with a
// clear brush. Font height and text colour come from the caller.
void DrawGroupRow(Canvas& canvas, const GroupTableLayout& t, const ClassSummary& summary, int row) {
    const GroupSummary& group = summary.Groups[static_cast<size_t>(row)];
    const int32_t top = t.RowsTop + row * t.RowHeight;
    const int32_t column = (t.Right - t.NameRight) / 3;
    canvas.SetPenStyle(PenStyle::Clear);
    canvas.SetBrushColor(Colors::LightGrey);
    canvas.SetBrushStyle(BrushStyle::Solid);
    // With no examinees the bars are left out, which also avoids dividing by zero; the counts are
    // still written.
    for (int k = 0; k < 3 && summary.Examinees > 0; ++k) {
        const int32_t count = group.Counts[static_cast<size_t>(k)];
        const int32_t x1 = t.NameRight + k * column + t.Em / 2;
        // A full bar is the column less half an em on either side. With a column of 100, an em of
        // 20 and 15 of 40 examinees, the length is 80 * 15 / 40 = 30.
        const auto length = static_cast<int64_t>(column - t.Em) * count / summary.Examinees;
        canvas.Rectangle(x1, top + 2, x1 + static_cast<int32_t>(length) + 1, top + t.RowHeight);
    }
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetBrushStyle(BrushStyle::Clear);
    // Starts at RowsLeft, so the strip to its left stays free of row lines for
    // DrawOccupationalAreaColumn.
    canvas.Line(t.RowsLeft, top, t.Right, top);
    const int32_t y = top + t.TextOffset;
    canvas.SetFontName(Texts().Mincho);
    canvas.TextOut(t.NumberLeft, y, "(" + PadNumber(row + 1, 2) + ")");
    canvas.TextOut(t.NameLeft, y, group.Name);
    canvas.SetFontName(Texts().Gothic);
    for (int k = 0; k < 3; ++k) {
        TextRight(canvas, t.NameRight + (k + 1) * column, y, t.Em,
                  std::to_string(group.Counts[static_cast<size_t>(k)]));
    }
}

// The solid frame comes first, since it would wipe out anything drawn before it. The row loop
// leaves the brush clear and the pen solid for what follows.
void DrawGroupTable(Canvas& canvas, const GraphContext& area, const ClassSummary& summary) {
    const GroupTableLayout t = LayOutGroupTable(area);
    // The bottom is counted from whole rows, so the frame ends exactly under the last group,
    // whatever height remains in the area.
    const int32_t bottom = t.RowsTop + JobCount * t.RowHeight;
    canvas.SetPenColor(Colors::Black);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetBrushColor(Colors::White);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.Rectangle(area.Left, area.Top, t.Right + 1, bottom + 1);
    canvas.SetFontHeight(-t.Em);
    for (int row = 0; row < JobCount; ++row) {
        DrawGroupRow(canvas, t, summary, row);
    }
    const int32_t column = (t.Right - t.NameRight) / 3;
    // Drawn after the rows, so the lines run unbroken from the heading to the bottom.
    for (const int32_t x :
         {t.RowsLeft, t.NameRight, t.NameRight + column, t.NameRight + 2 * column}) {
        canvas.Line(x, area.Top, x, bottom);
    }
    DrawGroupHeadings(canvas, area, t);
    DrawOccupationalAreaColumn(canvas, area);
    // The legend needs its own size, set after the headings, which leave the table's em in force.
    canvas.SetFontHeight(-static_cast<int32_t>((area.Bottom - area.Top) / 90));
    canvas.TextOut(t.RowsLeft, bottom, Texts().Legend);
}

} // namespace

// Places four boxes as fractions of the page. For 2100 by 2970 pixels, the left half spans 105 to
// 997 and the group table 1155 to 1890. The boxes of the left half follow each other downwards
// without overlapping: the table ends at 1633 and the profile starts at 1782.
SummaryPageLayout LayOutSummaryPage(int32_t pageWidth, int32_t pageHeight) {
    const int32_t w = pageWidth;
    const int32_t h = pageHeight;
    SummaryPageLayout layout;
    layout.Heading = Box(Part(w, 1, 20), Part(h, 1, 40), Part(w, 19, 40), Part(h, 5, 40));
    layout.Table = Box(Part(w, 1, 20), Part(h, 6, 40), Part(w, 19, 40), Part(h, 22, 40));
    // Starts further right than the heading and table, at 10/76 of the width, but shares their
    // right edge.
    layout.Profile = Box(Part(w, 10, 76), Part(h, 12, 20), Part(w, 19, 40), Part(h, 19, 20));
    layout.Groups = Box(Part(w, 11, 20), Part(h, 2, 20), Part(w, 18, 20), Part(h, 39, 40));
    return layout;
}

// Derives the em and column edges from the texts themselves, so a column is as wide as its longest
// entry requires and spare width is shared in proportion.
SummaryTableGrid LayOutSummaryTable(GraphContext area, const ClassSummary& summary) {
    // Byte counts serve as half ems, as in FitWidth, which holds in the fixed pitch set by
    // ComposeSummaryPage.
    std::array<int64_t, 12> halves{}; // the widest text of each column, in half ems
    for (const RowTexts& row : TableRowsOf(summary)) {
        for (size_t c = 0; c < row.size(); ++c) {
            halves[c] = std::max<int64_t>(halves[c], static_cast<int64_t>(row[c].size()));
        }
    }
    int64_t total = 0;
    for (int64_t& width : halves) {
        width += 2; // half an em of room on either side
        total += width;
    }
    const int64_t width = static_cast<int64_t>(area.Right) - area.Left;
    SummaryTableGrid g;
    g.RowHeight = (area.Bottom - area.Top) / TableRows;
    // The em is the smaller of 60 percent of a row and the size at which all columns fit side by
    // side, but at least 1. A row of 40, a width of 880 and 80 half ems give min(24, 22) = 22.
    g.Em = static_cast<int32_t>(
        std::max<int64_t>(1, std::min<int64_t>(g.RowHeight * 6 / 10, 2 * width / total)));
    int64_t sum = 0;
    g.ColumnX[0] = area.Left;
    for (size_t c = 0; c < halves.size(); ++c) {
        // Each edge is computed from the running sum, so rounding errors do not add up. At the
        // last column sum equals total, and the edge lands exactly on area.Right.
        sum += halves[c];
        g.ColumnX[c + 1] = area.Left + static_cast<int32_t>(width * sum / total);
    }
    return g;
}

// Sets the pen, brush and fixed pitch on which the parts rely, then paints the page white before
// anything else. The fixed pitch matters to the layout, as text widths are worked out from byte
// counts.
void ComposeSummaryPage(Canvas& canvas, int32_t pageWidth, int32_t pageHeight,
                        const ClassSummary& summary, const SummaryHeading& heading) {
    const SummaryPageLayout layout = LayOutSummaryPage(pageWidth, pageHeight);
    canvas.SetBrushColor(Colors::White);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetPenColor(Colors::Black);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(1);
    canvas.SetFontPitch(FontPitch::Fixed);
    canvas.Rectangle(0, 0, pageWidth, pageHeight);
    DrawHeading(canvas, layout.Heading, summary, heading);
    DrawTable(canvas, layout.Table, summary);
    DrawClassProfile(canvas, layout.Profile, summary);
    DrawGroupTable(canvas, layout.Groups, summary);
    canvas.SetFontColor(Colors::Black);
    canvas.SetBrushStyle(BrushStyle::Clear);
    // Draws the page's border again over the finished parts. The brush has to be clear, or this
    // rectangle would blank the page.
    canvas.Rectangle(0, 0, pageWidth, pageHeight);
    // Comes last, so no filled area can cover the mark.
    if (summary.SampleTables) {
        DrawSampleTableMark(canvas, pageWidth, pageHeight);
    }
}
