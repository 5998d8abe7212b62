// The comparison page of several classes: heading and the chart of the classes' mean profiles on
// the left, the table of their figures on the right.
#include "graphics/ComparisonPage.h"

#include "graphics/GraphTexts.h"
#include "graphics/GraphUnits.h"
#include "graphics/SampleTableMark.h"
#include "graphics/UGraphBase.h"
#include "text/CoreTexts.h"

#include <algorithm>

namespace {

// The fixed texts of the page, CP932, converted once.
struct ComparisonTexts {
    std::string Title, Continued, Counts, TablesDiffer, FileHeading, ExamineeCount;
    std::array<std::string, 2 + LevelCount> FigureNames; // 平均, 標準偏差, Ａ to Ｅ
};

// Built on the first call and shared by later ones; C++ runs the initialisation of a local static
// once, even with several threads.
const ComparisonTexts& Words() {
    static const ComparisonTexts texts = [] {
        using CoreTexts::Sjis;
        ComparisonTexts t;
        t.Title = Sjis("ク ラ ス 比 較 表");
        t.Continued = Sjis("ク ラ ス 比 較 表（続き）");
        t.Counts = Sjis("ファイル %d 　受検者 ");
        t.TablesDiffer = Sjis("※ 換算表の異なるファイルがあります（ファイル名の横と下）。"
                              "平均は同じ換算表どうしで比べてください");
        t.FileHeading = Sjis("ファイル");
        t.ExamineeCount = Sjis("%d 人");
        // The order must match the rows FiguresOf fills: mean, standard deviation, then the levels
        // from the highest down. C is split into an upper and a lower level.
        t.FigureNames = {Sjis("平均"), Sjis("標準偏差"), Sjis("Ａ"), Sjis("Ｂ"),
                         Sjis("上Ｃ"), Sjis("下Ｃ"),     Sjis("Ｄ"), Sjis("Ｅ")};
        return t;
    }();
    return texts;
}

constexpr int RowsPerClass = 2 + LevelCount;
// Sizes the palette and also decides from which class on the marks turn square, so both change
// together.
constexpr size_t ComparisonColorCount = 8;
// Columns 0 and 1 hold the class label and the figure names.
constexpr size_t FirstAptitudeColumn = 2;

// size * numerator div denominator, the product taken wide enough not to overflow.
int32_t Part(int32_t size, int64_t numerator, int64_t denominator) {
    // Multiplies before dividing, so the fraction is not lost: Part(1000, 19, 40) is 19000 / 40 =
    // 475. The remainder is cut off.
    return static_cast<int32_t>(static_cast<int64_t>(size) * numerator / denominator);
}

GraphContext Box(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return MakeGraphContext(left, top, right, bottom, 0.0f, 0.0f);
}

// The em `em`, made smaller when the text would not fit `width` in a fixed-pitch face.
int32_t FitWidth(const std::string& text, int32_t width, int32_t em) {
    // In CP932 a full-width character has two bytes and is one em wide, a half-width one has one
    // byte and half an em, so n bytes need n / 2 ems. With 20 bytes and a width of 300 the limit
    // is 30, and an em of 40 shrinks to 30. Empty text keeps its em, which also avoids dividing by
    // zero, and the result is at least 1. This rests on the fixed pitch ComposeComparisonPage
    // sets.
    const auto bytes = static_cast<int64_t>(text.size());
    return bytes == 0 ? em
                      : static_cast<int32_t>(std::max<int64_t>(
                            1, std::min<int64_t>(em, 2 * static_cast<int64_t>(width) / bytes)));
}

// Leaves half an em free before x2. The width is measured in the current font, so the font must be
// set to `em` beforehand.
void TextRight(Canvas& canvas, int32_t x2, int32_t y, int32_t em, const std::string& text) {
    canvas.TextOut(x2 - em / 2 - canvas.TextWidth(text), y, text);
}

// Between 100 and 200, a text 40 wide starts at 130. A text wider than the span sticks out on both
// sides.
void TextCentred(Canvas& canvas, int32_t x1, int32_t x2, int32_t y, const std::string& text) {
    canvas.TextOut(x1 + (x2 - x1 - canvas.TextWidth(text)) / 2, y, text);
}

// The texts of the eight figure rows of a class: for each row, the nine aptitudes' figures.
using FigureRows = std::array<std::array<std::string, AptitudeCount>, RowsPerClass>;

FigureRows FiguresOf(const ClassSummary& summary) {
    FigureRows rows;
    for (size_t a = 0; a < AptitudeCount; ++a) {
        const AptitudeSummary& s = summary.Aptitudes[a];
        // An aptitude without any counted examinee has no mean or deviation, so both cells stay
        // blank. Its level counts are still written.
        if (s.Count > 0) {
            rows[0][a] = TenthsText(s.MeanTenths);
            rows[1][a] = TenthsText(s.SdTenths);
        }
        for (size_t k = 0; k < LevelCount; ++k) {
            rows[2 + k][a] = std::to_string(s.Levels[k]);
        }
    }
    return rows;
}

// Stacks up to three lines at 0, 45 and 75 hundredths of the height. Their largest ems are 30, 20
// and 15 hundredths, so none reaches into the next, and FitWidth can only make them smaller.
void DrawHeading(Canvas& canvas, const GraphContext& area, const ComparisonPageData& data) {
    const int32_t height = area.Bottom - area.Top;
    const int32_t width = area.Right - area.Left;
    canvas.SetFontName(Texts().Mincho);
    canvas.SetFontColor(Colors::Black);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFontHeight(-FitWidth(Words().Title, width, Part(height, 3, 10)));
    canvas.TextOut(area.Left, area.Top, Words().Title);
    const std::string counts =
        CoreTexts::FormatD(Words().Counts, static_cast<long long>(data.Classes.size())) +
        CoreTexts::FormatD(Words().ExamineeCount, data.All.Summary.Examinees);
    canvas.SetFontHeight(-FitWidth(counts, width, Part(height, 2, 10)));
    canvas.TextOut(area.Left, area.Top + Part(height, 45, 100), counts);
    if (data.TablesDiffer) {
        canvas.SetFontColor(Colors::Red);
        canvas.SetFontHeight(-FitWidth(Words().TablesDiffer, width, Part(height, 15, 100)));
        canvas.TextOut(area.Left, area.Top + Part(height, 75, 100), Words().TablesDiffer);
        canvas.SetFontColor(Colors::Black);
    }
}

// A filled square of `color` with its centre at `centre`, `half` pixels from it to each side.
void DrawSquare(Canvas& canvas, CanvasPoint centre, int32_t half, CanvasColor color) {
    canvas.SetBrushColor(color);
    canvas.SetBrushStyle(BrushStyle::Solid);
    // The added 1 offsets the exclusive edges: half = 3 gives a square 7 pixels wide with `centre`
    // in its middle. The solid brush remains set afterwards.
    canvas.Rectangle(centre.X - half, centre.Y - half, centre.X + half + 1, centre.Y + half + 1);
}

// One class's means as a line of its colour, with a dot or a square at each aptitude.
void DrawMeanLine(Canvas& canvas, const GraphContext& area, const ClassSummary& summary,
                  CanvasColor color, int32_t penWidth, ComparisonMark mark) {
    // A class without examinees has no means to plot and gets no line.
    if (summary.Examinees == 0) {
        return;
    }
    std::vector<CanvasPoint> points;
    for (int a = 0; a < AptitudeCount; ++a) {
        // Means are held in tenths, 1034 standing for 103.4, while ProfilePoint takes whole points
        // and limits them to the plotted range.
        const int64_t tenths = summary.Aptitudes[static_cast<size_t>(a)].MeanTenths;
        points.push_back(ProfilePoint(area, a, R(static_cast<double>(tenths) / 10)));
    }
    canvas.SetPenColor(color);
    canvas.SetPenWidth(penWidth);
    canvas.SetBrushColor(color);
    canvas.SetBrushStyle(BrushStyle::Solid);
    // Marks grow with the pen: a width of 2 gives r = 4, a mark 9 pixels across.
    const int32_t r = penWidth * 2;
    for (const CanvasPoint& p : points) {
        if (mark == ComparisonMark::Square) {
            DrawSquare(canvas, p, r, color);
        } else {
            canvas.Ellipse(p.X - r, p.Y - r, p.X + r + 1, p.Y + r + 1);
        }
    }
    canvas.Polyline(points);
}

void DrawProfiles(Canvas& canvas, const GraphContext& area, const ComparisonPageData& data) {
    // The ground alone is wanted here, since the lines come from the classes' means and not from
    // the scores in `area`.
    DrawAptitudeProfile(canvas, area, GraphParts::Ground);
    canvas.SetPenStyle(PenStyle::Solid);
    // A sixth of the chart's character height, so the lines keep their proportion at other page
    // sizes: 30 gives 5. Tiny charts still get 1 pixel.
    const int32_t penWidth = std::max(1, ProfileTextHeight(area) / 6);
    for (size_t k = 0; k < data.Classes.size(); ++k) {
        DrawMeanLine(canvas, area, data.Classes[k].Summary, ComparisonColor(k), penWidth,
                     ComparisonMarkOf(k));
    }
    // With a single class the overall line would repeat it. Otherwise it comes last, thinner and
    // black, to stay visible on top of the coloured ones.
    if (data.Classes.size() > 1) {
        DrawMeanLine(canvas, area, data.All.Summary, Colors::Black, std::max(1, penWidth / 2),
                     ComparisonMark::Round);
    }
    canvas.SetPenColor(Colors::Black);
    canvas.SetPenWidth(1);
}

// One line per class and one for all: a stroke of its colour (with a square in its middle for
// a class whose colour comes round again), its name, its tables, its count.
void DrawLegend(Canvas& canvas, const GraphContext& area, const ComparisonPageData& data) {
    // The extra line is for the total, which also keeps the divisor below from being zero.
    const int32_t lines = static_cast<int32_t>(data.Classes.size()) + 1;
    // A line takes its share of the height but at most a sixth, so that short legends do not get
    // huge letters. At a height of 600, 4 lines would get 150 and are held to 100; 12 lines get
    // 50. The em is six tenths of that.
    const int32_t step =
        std::max(1, std::min((area.Bottom - area.Top) / lines, (area.Bottom - area.Top) / 6));
    const int32_t em = std::max(1, step * 6 / 10);
    const int32_t stroke = em * 3;
    canvas.SetFontName(Texts().Gothic);
    canvas.SetFontColor(Colors::Black);
    canvas.SetBrushStyle(BrushStyle::Clear);
    for (int32_t k = 0; k < lines; ++k) {
        const bool all = k + 1 == lines;
        const LabelledSummary& entry = all ? data.All : data.Classes[static_cast<size_t>(k)];
        const int32_t y = area.Top + k * step;
        const CanvasColor color = all ? Colors::Black : ComparisonColor(static_cast<size_t>(k));
        canvas.SetPenColor(color);
        // The total's stroke is half as thick as those of the classes, like its line in the chart.
        canvas.SetPenWidth(std::max(1, em / (all ? 8 : 4)));
        canvas.Line(area.Left, y + em / 2, area.Left + stroke, y + em / 2);
        if (!all && ComparisonMarkOf(static_cast<size_t>(k)) == ComparisonMark::Square) {
            DrawSquare(canvas, {area.Left + stroke / 2, y + em / 2}, std::max(1, em / 3), color);
            // DrawSquare leaves a solid brush in the class's colour, which would fill the
            // background of the label that follows.
            canvas.SetBrushStyle(BrushStyle::Clear);
        }
        const std::string text = entry.Label + "  " + entry.Tables + "  " +
                                 CoreTexts::FormatD(Words().ExamineeCount, entry.Summary.Examinees);
        // The room left for the text is the width less the stroke and a gap of one em.
        canvas.SetFontHeight(-FitWidth(text, area.Right - area.Left - stroke - em, em));
        canvas.TextOut(area.Left + stroke + em, y, text);
    }
    canvas.SetPenColor(Colors::Black);
    canvas.SetPenWidth(1);
}

// Row 0 is the heading; the rows of block b begin at 1 + b * RowsPerClass.
int32_t RowY(const GraphContext& area, const ComparisonTableGrid& g, size_t row) {
    return area.Top + static_cast<int32_t>(row) * g.RowHeight;
}

// Draws the frame and rules under the texts, so it must run before them: the frame is filled with
// white.
void DrawTableLines(Canvas& canvas, const GraphContext& area, const ComparisonTableGrid& g,
                    size_t blocks) {
    const size_t rows = 1 + blocks * RowsPerClass;
    const int32_t bottom = RowY(area, g, rows);
    canvas.SetPenColor(Colors::Black);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(1);
    canvas.SetBrushColor(Colors::White);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.Rectangle(g.ColumnX.front(), area.Top, g.ColumnX.back() + 1, bottom + 1);
    // The first and last column edges belong to the frame, so just the inner ones are drawn here.
    for (size_t c = 1; c + 1 < g.ColumnX.size(); ++c) {
        canvas.Line(g.ColumnX[c], area.Top, g.ColumnX[c], bottom);
    }
    for (size_t row = 1; row < rows; ++row) {
        // With 8 rows to a class, rows 1, 9, 17 open a block and get a solid line across the whole
        // table. Rows 3, 11, 19 open the level counts, also solid, but start at the second column
        // like the dotted ones, so that no line runs through the class label.
        const bool blockStart = (row - 1) % RowsPerClass == 0;
        const bool levelsStart = (row - 1) % RowsPerClass == 2;
        canvas.SetPenStyle(blockStart || levelsStart ? PenStyle::Solid : PenStyle::Dotted);
        canvas.Line(g.ColumnX[blockStart ? 0 : 1], RowY(area, g, row), g.ColumnX.back(),
                    RowY(area, g, row));
    }
    canvas.SetPenStyle(PenStyle::Solid);
}

// The class's name, its tables and its count in the first column of its block (the table's
// `block`th), with a line of its colour above the name.
void DrawBlockLabel(Canvas& canvas, const GraphContext& area, const ComparisonTableGrid& g,
                    size_t block, const LabelledSummary& entry, CanvasColor color) {
    const int32_t left = g.ColumnX[0];
    const int32_t width = g.ColumnX[1] - left;
    const int32_t top = RowY(area, g, 1 + block * RowsPerClass);
    const int32_t inset = g.Em / 2;
    canvas.SetPenColor(color);
    canvas.SetPenWidth(std::max(1, g.Em / 5));
    // The coloured stroke lies in the middle of the block's first row. The three texts take the
    // next three rows: for block 1 the stroke is in row 9 and the texts are in rows 10 to 12.
    canvas.Line(left + inset, top + g.RowHeight / 2, left + width - inset, top + g.RowHeight / 2);
    canvas.SetPenColor(Colors::Black);
    canvas.SetPenWidth(1);
    canvas.SetFontName(Texts().Gothic);
    const std::array<std::string, 3> lines{
        entry.Label, entry.Tables,
        CoreTexts::FormatD(Words().ExamineeCount, entry.Summary.Examinees)};
    for (size_t k = 0; k < lines.size(); ++k) {
        canvas.SetFontHeight(-FitWidth(lines[k], width - 2 * inset, g.Em));
        canvas.TextOut(left + inset,
                       RowY(area, g, 2 + block * RowsPerClass + k) + (g.RowHeight - g.Em) / 2,
                       lines[k]);
    }
    // The loop may have shrunk the font to fit a long label; DrawBlockFigures sets no height
    // itself and needs the full em.
    canvas.SetFontHeight(-g.Em);
}

// Expects the font height to be g.Em already. The face changes twice in a row of the table, Mincho
// for the figure's name and Gothic for the numbers.
void DrawBlockFigures(Canvas& canvas, const GraphContext& area, const ComparisonTableGrid& g,
                      size_t block, const ClassSummary& summary) {
    const FigureRows rows = FiguresOf(summary);
    const int32_t lift = (g.RowHeight - g.Em) / 2;
    for (size_t r = 0; r < RowsPerClass; ++r) {
        const int32_t y = RowY(area, g, 1 + block * RowsPerClass + r) + lift;
        canvas.SetFontName(Texts().Mincho);
        TextCentred(canvas, g.ColumnX[1], g.ColumnX[2], y, Words().FigureNames[r]);
        canvas.SetFontName(Texts().Gothic);
        for (size_t a = 0; a < AptitudeCount; ++a) {
            // Column a of the figures ends where the next begins, hence the index + 1; TextRight
            // keeps the digits off the rule.
            TextRight(canvas, g.ColumnX[FirstAptitudeColumn + a + 1], y, g.Em, rows[r][a]);
        }
    }
}

// A table of the blocks `blocks`: the heading row, then each block's rows.
void DrawTable(Canvas& canvas, const GraphContext& area, const ComparisonPageData& data,
               ComparisonBlocks blocks) {
    // Zero blocks mean no table at all, not even a heading: this is the left half of the first
    // page and the unused right half of a last page.
    if (blocks.Count == 0) {
        return;
    }
    // Laid out for the number of classes and not for blocks.Count, so a last table with few blocks
    // keeps the row height and em of the full ones and simply ends higher.
    const ComparisonTableGrid g = LayOutComparisonTable(area, data.Classes.size());
    DrawTableLines(canvas, area, g, blocks.Count);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFontColor(Colors::Black);
    canvas.SetFontName(Texts().Mincho);
    canvas.SetFontHeight(-g.Em);
    const int32_t headingY = area.Top + (g.RowHeight - g.Em) / 2;
    TextCentred(canvas, g.ColumnX[0], g.ColumnX[1], headingY, Words().FileHeading);
    for (size_t a = 0; a < AptitudeCount; ++a) {
        TextCentred(canvas, g.ColumnX[FirstAptitudeColumn + a],
                    g.ColumnX[FirstAptitudeColumn + a + 1], headingY, Texts().AptitudeLetters[a]);
    }
    for (size_t k = 0; k < blocks.Count; ++k) {
        // `k` is the place within this table and `block` the index among the classes. The colour
        // goes by `block`, so it matches the legend on the first page.
        const size_t block = blocks.First + k;
        // The block after the last class is the total.
        const bool all = block == data.Classes.size();
        const LabelledSummary& entry = all ? data.All : data.Classes[block];
        DrawBlockLabel(canvas, area, g, k, entry, all ? Colors::Black : ComparisonColor(block));
        DrawBlockFigures(canvas, area, g, k, entry.Summary);
    }
}

// The title of a further page, in its top band.
void DrawContinuedTitle(Canvas& canvas, const GraphContext& band) {
    canvas.SetFontName(Texts().Mincho);
    canvas.SetFontColor(Colors::Black);
    canvas.SetBrushStyle(BrushStyle::Clear);
    const int32_t height = band.Bottom - band.Top;
    canvas.SetFontHeight(-FitWidth(Words().Continued, band.Right - band.Left, Part(height, 8, 10)));
    canvas.TextOut(band.Left, band.Top, Words().Continued);
}

// "2 / 3" at the right of the footer.
void DrawPageNumber(Canvas& canvas, const GraphContext& footer, size_t page, size_t pages) {
    // Pages are counted from 0 inside the program and from 1 on paper.
    const std::string text = std::to_string(page + 1) + " / " + std::to_string(pages);
    const int32_t em = std::max(1, Part(footer.Bottom - footer.Top, 8, 10));
    canvas.SetFontName(Texts().Gothic);
    canvas.SetFontColor(Colors::Black);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFontHeight(-em);
    // Placed by its measured width, so the font must be set before this line.
    canvas.TextOut(footer.Right - canvas.TextWidth(text), footer.Top, text);
}

bool AnySampleTables(const ComparisonPageData& data) {
    return data.All.Summary.SampleTables ||
           std::any_of(data.Classes.begin(), data.Classes.end(),
                       [](const LabelledSummary& c) { return c.Summary.SampleTables; });
}

} // namespace

CanvasColor ComparisonColor(size_t index) {
    static constexpr std::array<CanvasColor, ComparisonColorCount> palette{{{230, 25, 75},
                                                                            {0, 110, 200},
                                                                            {40, 160, 60},
                                                                            {245, 130, 48},
                                                                            {145, 30, 180},
                                                                            {0, 150, 150},
                                                                            {170, 110, 40},
                                                                            {240, 50, 230}}};
    // Starts over after the last colour: the class at index 8 has the colour of index 0 and is
    // told apart by its square mark.
    return palette[index % palette.size()];
}

ComparisonMark ComparisonMarkOf(size_t index) {
    return index < ComparisonColorCount ? ComparisonMark::Round : ComparisonMark::Square;
}

// The first page has one table, beside the chart, and further pages have two. The total adds a
// block to the classes. If a table held 4 blocks, 12 classes would make 13 blocks: 4 on the first
// page, and the other 9 need (9 + 7) / 8 = 2 more, so 3 pages.
size_t ComparisonPageCount(size_t classCount) {
    const size_t blocks = classCount + 1;
    constexpr size_t onFurther = 2 * ComparisonBlocksPerTable;
    return blocks <= ComparisonBlocksPerTable
               ? 1
               : 1 + (blocks - ComparisonBlocksPerTable + onFurther - 1) / onFurther;
}

// Must agree with ComparisonPageCount on how blocks are spread. If a table held 4 blocks and there
// were 13, page 0 would show 0 to 3, page 1 would start at 4 on the left and 8 on the right, and
// page 2 would show block 12 on the left and nothing on the right.
ComparisonBlocks ComparisonBlocksOn(size_t classCount, size_t page, bool left) {
    const size_t blocks = classCount + 1;
    if (page == 0 && left) {
        return {0, 0};
    }
    // Page 0 is kept out of the formula, where 2 * page - 1 would wrap around in unsigned
    // arithmetic.
    const size_t first = page == 0 ? 0
                                   : ComparisonBlocksPerTable * (2 * page - 1) +
                                         (left ? 0 : ComparisonBlocksPerTable);
    // Past the last block the count is zero, so pages beyond the end get no table; it also keeps
    // the subtraction below from wrapping.
    if (first >= blocks) {
        return {blocks, 0};
    }
    return {first, std::min(ComparisonBlocksPerTable, blocks - first)};
}

// Boxes are fractions of the page, so the layout scales with it. The left half ends at 19/40 and
// the right half starts at 21/40. Heading, Legend and Profile serve the first page, where Band and
// LeftTable, which share their space, are not used.
ComparisonPageLayout LayOutComparisonPage(int32_t pageWidth, int32_t pageHeight) {
    const int32_t w = pageWidth;
    const int32_t h = pageHeight;
    ComparisonPageLayout layout;
    layout.Heading = Box(Part(w, 1, 20), Part(h, 1, 40), Part(w, 19, 40), Part(h, 6, 40));
    layout.Legend = Box(Part(w, 1, 20), Part(h, 7, 40), Part(w, 19, 40), Part(h, 18, 40));
    // The proportions of the summary page's chart, whose texts fit them.
    layout.Profile = Box(Part(w, 10, 76), Part(h, 21, 40), Part(w, 19, 40), Part(h, 37, 40));
    // The tables start below the band of the sample-table mark (which ends above a twentieth of
    // the height) and end above the page's number.
    layout.Table = Box(Part(w, 21, 40), Part(h, 1, 16), Part(w, 39, 40), Part(h, 77, 80));
    // Given the same share of the page as Table, so that both tables of a further page get
    // matching rows and letters.
    layout.LeftTable = Box(Part(w, 1, 40), Part(h, 1, 16), Part(w, 19, 40), Part(h, 77, 80));
    layout.Band = Box(Part(w, 1, 40), Part(h, 1, 80), Part(w, 19, 40), Part(h, 1, 20));
    layout.Footer = Box(Part(w, 21, 40), Part(h, 389, 400), Part(w, 39, 40), Part(h, 397, 400));
    return layout;
}

ComparisonTableGrid LayOutComparisonTable(GraphContext area, size_t classCount) {
    // A table is sized for the fullest one that occurs: all blocks when they fit one table,
    // otherwise a full table.
    const size_t blocks = std::min(classCount + 1, ComparisonBlocksPerTable);
    const int64_t rows = 1 + static_cast<int64_t>(blocks) * RowsPerClass;
    const int64_t width = static_cast<int64_t>(area.Right) - area.Left;
    // In half ems: the class column, the figure names ("標準偏差"), nine figures ("100.0").
    constexpr std::array<int64_t, 11> halves{14, 10, 7, 7, 7, 7, 7, 7, 7, 7, 7};
    int64_t total = 0;
    for (const int64_t h : halves) {
        total += h;
    }
    ComparisonTableGrid g;
    g.RowHeight = static_cast<int32_t>((static_cast<int64_t>(area.Bottom) - area.Top) / rows);
    // The em is held to seven tenths of the row height and to what the columns allow. The half ems
    // add up to 87, so a width of 1740 allows 2 * 1740 / 87 = 40, but a row height of 50 brings it
    // down to 35.
    g.Em = static_cast<int32_t>(
        std::max<int64_t>(1, std::min<int64_t>(g.RowHeight * 7 / 10, 2 * width / total)));
    int64_t sum = 0;
    g.ColumnX[0] = area.Left;
    for (size_t c = 0; c < halves.size(); ++c) {
        sum += halves[c];
        // Edges come from the running sum and not from adding rounded widths, so errors do not
        // pile up and the last edge falls on the area's right side. With a width of 1740 the first
        // edges lie 0, 280 and 480 from the left.
        g.ColumnX[c + 1] = area.Left + static_cast<int32_t>(width * sum / total);
    }
    return g;
}

// Paints a page from the white ground up. It sets pen, brush and pitch at the start, because
// canvas attributes persist and the drawing routines inherit some of them. A page number past the
// end gives an empty framed page.
void ComposeComparisonPage(Canvas& canvas, int32_t pageWidth, int32_t pageHeight,
                           const ComparisonPageData& data, size_t page) {
    const ComparisonPageLayout layout = LayOutComparisonPage(pageWidth, pageHeight);
    canvas.SetBrushColor(Colors::White);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetPenColor(Colors::Black);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(1);
    // FitWidth reckons in half-em bytes, which holds for a fixed pitch alone.
    canvas.SetFontPitch(FontPitch::Fixed);
    canvas.Rectangle(0, 0, pageWidth, pageHeight);
    const size_t classes = data.Classes.size();
    const size_t pages = ComparisonPageCount(classes);
    if (page == 0) {
        DrawHeading(canvas, layout.Heading, data);
        DrawLegend(canvas, layout.Legend, data);
        DrawProfiles(canvas, layout.Profile, data);
    } else if (page < pages) {
        DrawContinuedTitle(canvas, layout.Band);
        DrawTable(canvas, layout.LeftTable, data, ComparisonBlocksOn(classes, page, true));
    }
    DrawTable(canvas, layout.Table, data, ComparisonBlocksOn(classes, page, false));
    if (pages > 1 && page < pages) {
        DrawPageNumber(canvas, layout.Footer, page, pages);
    }
    canvas.SetFontColor(Colors::Black);
    canvas.SetBrushStyle(BrushStyle::Clear);
    // The frame is drawn once more with a clear brush, so that it lies over whatever touched the
    // page's edge.
    canvas.Rectangle(0, 0, pageWidth, pageHeight);
    // Comes last so that nothing covers the mark; one class with sample tables is enough to call
    // for it.
    if (AnySampleTables(data)) {
        DrawSampleTableMark(canvas, pageWidth, pageHeight);
    }
}
