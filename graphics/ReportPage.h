#pragma once

#include "graphics/Canvas.h"
#include "graphics/GraphContext.h"
#include "scoring/ScoreSheet.h"

#include <array>
#include <cstdint>
#include <string>

// The three sheet contexts of a report page.
struct ReportPageLayout {
    GraphContext Record;  // result record sheet, upper left
    GraphContext Profile; // aptitude profile chart, lower left
    GraphContext Groups;  // occupational group sheet, right; its Scores stay zero
};

// The contexts of a page of pageWidth x pageHeight device pixels; each edge is a proportion of
// the page, multiplied first and divided after, dropping the fraction. The record sheet and the
// chart carry `scores` (aptitude then adjusted scores).
ReportPageLayout LayOutReportPage(int32_t pageWidth, int32_t pageHeight, float pixelsPerMm,
                                  const std::array<int32_t, 18>& scores);

// Draws the report page of one examinee on a canvas of pageWidth x pageHeight device pixels:
// the result record sheet at the upper left, the profile chart below it, the group sheet on the
// right, inside a white page with a 1-pixel frame. The sheet's scores and levels must be
// computed; the number and name are CP932. pixelsPerMm is passed on to the sheets. A sheet
// scored with a sample table gets the sample-table mark over all. Never fails.
void ComposeReportPage(Canvas& canvas, int32_t pageWidth, int32_t pageHeight, float pixelsPerMm,
                       const ScoreSheet& sheet, const std::string& examineeNumber,
                       const std::string& examineeName);
