#pragma once

#include "graphics/Canvas.h"
#include "graphics/GraphContext.h"
#include "scoring/ScoreSheet.h"

#include <string>

// Which parts of a picture a drawing routine draws: the whole picture (print, preview, PDF);
// only its ground, the parts that depend on nothing but the table and the rectangle; or only
// the examinee's marks, drawn over that ground. Ground and then marks on the same pixels give
// the whole picture pixel for pixel.
enum class GraphParts { All, Ground, Marks };

// The four drawing routines of the report graphics. Each derives its whole layout from the
// context's rectangle, reads the sheet without changing it, keeps nothing between calls and
// never fails, whatever the rectangle or the scores.

// The result record sheet into the rectangle, its title above it: raw entries, converted
// scores, and the context's 18 Scores with the sheet's levels. Leaves the pen solid, black,
// 1 pixel; the brush clear; the font Gothic. The marks are the examinee's figures and circles;
// everything else is the same for every examinee.
void DrawResultRecordSheet(Canvas& canvas, GraphContext context, const ScoreSheet& sheet,
                           GraphParts parts = GraphParts::All);

// The aptitude profile chart of the context's 18 Scores into the rectangle, with its axis
// labels left of it and below it. The marks are the two score lines. Leaves the pen solid and
// 1 pixel wide.
void DrawAptitudeProfile(Canvas& canvas, GraphContext context, GraphParts parts = GraphParts::All);

// Where the chart of the context plots `score` (limited to the plotted range) in the column of
// `aptitude` (0 to 8).
CanvasPoint ProfilePoint(GraphContext context, int aptitude, int32_t score);

// The pixel height of the chart's texts for the context; it never shrinks as the chart grows.
int32_t ProfileTextHeight(GraphContext context);

// The title and the examinee number and name boxes (CP932 texts) above the group table of the
// same context. Leaves the pen black, solid, 1 pixel. The marks are the number and the name.
void DrawGroupSheetHeader(Canvas& canvas, GraphContext context, const std::string& examineeNumber,
                          const std::string& examineeName, GraphParts parts = GraphParts::All);

// The occupational group table of the sheet's 40 groups and levels, from Left, Top and Bottom
// of the context (its width follows from its height). Leaves the pen black, solid, 1 pixel and
// the font colour black. The marks are the level letters of the heading, the circles of the
// match results and the shortfall lines; everything else depends on the table alone.
void DrawGroupMatchTable(Canvas& canvas, GraphContext context, const ScoreSheet& sheet,
                         GraphParts parts = GraphParts::All);

// What the ground of the group table depends on besides its rectangle: the sheet's table, its
// group names and criteria, as bytes to compare.
std::string GroupTableGroundKey(const ScoreSheet& sheet);

// The rows and columns of the occupational group table of a context, in device pixels.
struct GroupTableLayout {
    int32_t RowsLeft = 0;   // left edge of the group rows (right of the area column)
    int32_t RowsTop = 0;    // top of the first group row (bottom of the heading band)
    int32_t RowHeight = 0;  // every group row is this high
    int32_t NameRight = 0;  // right edge of the group number and name column
    int32_t Right = 0;      // right edge of the table
    int32_t Em = 0;         // em of the table's font
    int32_t NumberLeft = 0; // where "(nn)" starts in a row
    int32_t NameLeft = 0;   // where the group name starts in a row
    int32_t TextOffset = 0; // from a row's top to its text's top
};
GroupTableLayout LayOutGroupTable(GraphContext context);

// The area column of the group table (numbers, names, the lines between areas) and the
// headings of the heading band's first columns. Leaves the brush clear.
void DrawOccupationalAreaColumn(Canvas& canvas, GraphContext context);
