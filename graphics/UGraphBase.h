#pragma once

#include "Canvas.h"
#include "GraphContext.h"
#include "ScoreSheet.h"

#include <string>

// The four drawing routines of the report graphics. Each derives its whole layout from the
// context's rectangle, reads the sheet without changing it, keeps nothing between calls and
// never fails, whatever the rectangle or the scores.

// The result record sheet into the rectangle, its title above it: raw entries, converted
// scores, and the context's 18 Scores with the sheet's levels. Leaves the pen solid, black,
// 1 pixel; the brush clear; the font Gothic.
void DrawResultRecordSheet(Canvas& canvas, GraphContext context, const ScoreSheet& sheet);

// The aptitude profile chart of the context's 18 Scores into the rectangle, with its axis
// labels left of it and below it. Leaves the pen solid and 1 pixel wide.
void DrawAptitudeProfile(Canvas& canvas, GraphContext context);

// The title and the examinee number and name boxes (CP932 texts) above the group table of the
// same context. Leaves the pen black, solid, 1 pixel.
void DrawGroupSheetHeader(Canvas& canvas, GraphContext context, const std::string& examineeNumber,
                          const std::string& examineeName);

// The occupational group table of the sheet's 40 groups and levels, from Left, Top and Bottom
// of the context (its width follows from its height). Leaves the pen black, solid, 1 pixel and
// the font colour black.
void DrawGroupMatchTable(Canvas& canvas, GraphContext context, const ScoreSheet& sheet);
