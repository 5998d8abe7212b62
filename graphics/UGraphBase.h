#pragma once

#include "Canvas.h"
#include "GraphContext.h"
#include "ScoreSheet.h"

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
// 1 pixel; the brush clear; the font Gothic.
void DrawResultRecordSheet(Canvas& canvas, GraphContext context, const ScoreSheet& sheet);

// The aptitude profile chart of the context's 18 Scores into the rectangle, with its axis
// labels left of it and below it. The marks are the two score lines. Leaves the pen solid and
// 1 pixel wide.
void DrawAptitudeProfile(Canvas& canvas, GraphContext context, GraphParts parts = GraphParts::All);

// The title and the examinee number and name boxes (CP932 texts) above the group table of the
// same context. Leaves the pen black, solid, 1 pixel.
void DrawGroupSheetHeader(Canvas& canvas, GraphContext context, const std::string& examineeNumber,
                          const std::string& examineeName);

// The occupational group table of the sheet's 40 groups and levels, from Left, Top and Bottom
// of the context (its width follows from its height). Leaves the pen black, solid, 1 pixel and
// the font colour black. The marks are the level letters of the heading, the circles of the
// match results and the shortfall lines; everything else depends on the table alone.
void DrawGroupMatchTable(Canvas& canvas, GraphContext context, const ScoreSheet& sheet,
                         GraphParts parts = GraphParts::All);
