#pragma once

#include "graphics/GraphContext.h"
#include "graphics/GraphUnits.h"

#include <cstdint>

// The grid a sheet is drawn on: the context's rectangle, the width of one of its columns, the
// height of one of its rows, and the unit of its texts and pen widths (a row divided into equal
// parts).
struct SheetGrid {
    int32_t Left, Top, Right, Bottom;
    GraphUnit ColumnWidth, RowHeight, Unit;
};

// The rectangle of `context` divided into `columns` x `rows`, its unit a row divided by
// `unitsPerRow`. Pure.
SheetGrid MakeSheetGrid(const GraphContext& context, double columns, double rows,
                        double unitsPerRow);
