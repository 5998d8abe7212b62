#pragma once

#include "graphics/Canvas.h"
#include "graphics/GraphContext.h"
#include "scoring/ClassSummary.h"

#include <cstdint>
#include <string>

// What the heading of the summary page tells about the data file (CP932 texts).
struct SummaryHeading {
    std::string TestDate;
    std::string TargetGroup;
    std::string Scorer;
};

// The four areas of a summary page; only the rectangles of the contexts are set.
struct SummaryPageLayout {
    GraphContext Heading; // title and the file's figures, upper left
    GraphContext Table;   // the aptitude figures with the level counts, left
    GraphContext Profile; // the class profile, lower left, where the report page has its chart
    GraphContext Groups;  // the 40 groups with their counts, right, in the group sheet's place
};

// The areas of a page of pageWidth x pageHeight device pixels, each edge a proportion of the
// page (multiplied first, divided after).
SummaryPageLayout LayOutSummaryPage(int32_t pageWidth, int32_t pageHeight);

// The rows and columns of the aptitude table within its area.
struct SummaryTableGrid {
    int32_t RowHeight = 0; // 2 heading rows, then 2 rows per aptitude (score, adjusted)
    int32_t Em = 0;        // font height: every text fits its column in a fixed-pitch face
    std::array<int32_t, 13> ColumnX{}; // letter, kind, mean, sd, min, max, 6 levels; then right
};

// The grid of the aptitude table of `summary` in `area`: column widths follow the widest text
// of each column, so that no figure overlaps its neighbour at any examinee count.
SummaryTableGrid LayOutSummaryTable(GraphContext area, const ClassSummary& summary);

// Draws the summary page of a class on a canvas of pageWidth x pageHeight device pixels inside
// a white page with a 1-pixel frame: the heading, the aptitude table, the class profile (the
// class means, red for the aptitude and blue for the adjusted scores, and a bar from the lowest
// to the highest score of each aptitude) and the group table; a class scored with a sample
// table gets the sample-table mark over all. Never fails.
void ComposeSummaryPage(Canvas& canvas, int32_t pageWidth, int32_t pageHeight,
                        const ClassSummary& summary, const SummaryHeading& heading);
