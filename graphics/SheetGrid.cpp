/*
 * Divides a context's rectangle into columns, rows and text units; the unit derives from the row
 * height, so texts scale with the sheet's height, not its width.
 */
#include "graphics/SheetGrid.h"

SheetGrid MakeSheetGrid(const GraphContext& context, double columns, double rows,
                        double unitsPerRow) {
    const GraphUnit rowHeight = DivideUnit(Extent(context.Top, context.Bottom), rows);
    return SheetGrid{context.Left,
                     context.Top,
                     context.Right,
                     context.Bottom,
                     DivideUnit(Extent(context.Left, context.Right), columns),
                     rowHeight,
                     DivideUnit(rowHeight, unitsPerRow)};
}
