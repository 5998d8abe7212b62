#pragma once

#include "graphics/Canvas.h"
#include "graphics/GraphContext.h"
#include "scoring/ClassSummary.h"

#include <cstdint>
#include <string>
#include <vector>

// What the comparison page shows: the classes in order (each with its name, the tables that
// scored it and its summary), all of them together, and whether the classes were scored with
// different tables, which the page then says.
struct ComparisonPageData {
    const std::vector<LabelledSummary>& Classes;
    const LabelledSummary& All;
    bool TablesDiffer = false;
};

// A table holds its heading row and at most this many blocks of rows (a class's, or all
// classes' together): with more, its figures would grow too small to read on paper, so the
// table goes on over further pages instead.
constexpr size_t ComparisonBlocksPerTable = 6;

// The pages the comparison of `classCount` classes takes: the first with the heading, the
// legend, the chart and a table of the first blocks; each further page two tables side by side,
// left then right, of the blocks that follow.
size_t ComparisonPageCount(size_t classCount);

// The blocks (0-based; the classes in order, then all together) in one table of a page.
struct ComparisonBlocks {
    size_t First = 0;
    size_t Count = 0;
};
// Those of the page's right table (the only one of the first page), or of its left one.
ComparisonBlocks ComparisonBlocksOn(size_t classCount, size_t page, bool left);

// The areas of a comparison page of pageWidth x pageHeight device pixels; only the rectangles
// of the contexts are set. The first page has the heading, the legend, the chart and the table;
// a further page the title in the top band and a table on either side.
struct ComparisonPageLayout {
    GraphContext Heading;   // title, counts and the note on tables, upper left
    GraphContext Legend;    // each class's colour, name and tables, below the heading
    GraphContext Profile;   // the classes' mean profiles in one chart, lower left
    GraphContext Table;     // the figures of each class and of all, right
    GraphContext LeftTable; // on a further page, the table on the left
    GraphContext Band;      // the top band of a further page, for its title, upper left
    GraphContext Footer;    // the page's number under the tables, lower right
};
ComparisonPageLayout LayOutComparisonPage(int32_t pageWidth, int32_t pageHeight);

// The colour of the line of class `index` (0-based) in the chart and beside its name in the
// table; all classes together are drawn in black.
CanvasColor ComparisonColor(size_t index);

// How the means of class `index` (0-based) are marked: round points in the chart for the first
// eight classes, whose colours all differ; square points, and a square on the stroke of its
// legend line, for a class whose colour comes round again (the ninth on), so that it stands
// apart from the class whose colour it shares. All classes together have round points.
enum class ComparisonMark { Round, Square };
ComparisonMark ComparisonMarkOf(size_t index);

// The rows of a table: a heading row, then for each block eight rows (平均, 標準偏差, and the
// counts at the six levels), all of `RowHeight`; the table is laid out for as many blocks as
// one holds of `classCount` classes and all, so that its rows are alike on every page.
struct ComparisonTableGrid {
    int32_t RowHeight = 0;
    int32_t Em = 0;                    // the figures' font height
    std::array<int32_t, 12> ColumnX{}; // class, figure, G to M; then the right edge
};
ComparisonTableGrid LayOutComparisonTable(GraphContext area, size_t classCount);

// Draws page `page` (0-based, of ComparisonPageCount) of the comparison on a canvas of
// pageWidth x pageHeight device pixels inside a white page with a 1-pixel frame. The first
// page: the heading, the aptitude profile chart with each class's mean aptitude scores as a
// line of its colour (all together in black), and the table of each class's and all classes'
// means, standard deviations and counts at each level; a further page the table going on, under
// the title "クラス比較表（続き）". With several pages, each has its number ("1 / 2"). Every
// page of classes scored with a sample table (any of them) gets the sample-table mark. Never
// fails; a page past the last holds nothing but its frame (and the mark).
void ComposeComparisonPage(Canvas& canvas, int32_t pageWidth, int32_t pageHeight,
                           const ComparisonPageData& data, size_t page = 0);
