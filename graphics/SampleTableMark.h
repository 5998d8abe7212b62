#pragma once

#include "graphics/Canvas.h"

#include <cstdint>

// The place of the sample-table mark on a page of pageWidth x pageHeight device pixels: the
// text's top-left corner and its frame, in the top band of the page, above the sheets.
struct SampleTableMarkPlace {
    int32_t FontHeight = 0; // the em size in pixels
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0; // of the frame, exclusive
    int32_t Bottom = 0;
};

// Draws "見本の換算表で採点" small and framed in the top band of a page of pageWidth x pageHeight
// device pixels, so that a page scored with a sample table is never taken for a real result.
// Returns where it went. Leaves the pen black and solid, the brush clear.
SampleTableMarkPlace DrawSampleTableMark(Canvas& canvas, int32_t pageWidth, int32_t pageHeight);
