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

// The areas of a comparison page of pageWidth x pageHeight device pixels; only the rectangles
// of the contexts are set.
struct ComparisonPageLayout {
    GraphContext Heading; // title, counts and the note on tables, upper left
    GraphContext Legend;  // each class's colour, name and tables, below the heading
    GraphContext Profile; // the classes' mean profiles in one chart, lower left
    GraphContext Table;   // the figures of each class and of all, right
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

// The rows of the table: a heading row, then for each class and for all eight rows (平均,
// 標準偏差, and the counts at the six levels), all of `RowHeight`.
struct ComparisonTableGrid {
    int32_t RowHeight = 0;
    int32_t Em = 0;                    // the figures' font height
    std::array<int32_t, 12> ColumnX{}; // class, figure, G to M; then the right edge
};
ComparisonTableGrid LayOutComparisonTable(GraphContext area, size_t classCount);

// Draws the comparison page on a canvas of pageWidth x pageHeight device pixels inside a white
// page with a 1-pixel frame: the heading, the aptitude profile chart with each class's mean
// aptitude scores as a line of its colour (all together in black), and the table of each
// class's and all classes' means, standard deviations and counts at each level; a page of
// classes scored with a sample table (any of them) gets the sample-table mark. Never fails.
void ComposeComparisonPage(Canvas& canvas, int32_t pageWidth, int32_t pageHeight,
                           const ComparisonPageData& data);
