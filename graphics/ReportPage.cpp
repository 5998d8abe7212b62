/*
 * Splits a page into three sheet areas and draws them in layers. ComposeReportPage takes the areas
 * from LayOutReportPage, paints the white ground, then the sheets, then the frame and any mark.
 * Later steps paint over earlier ones, so their order matters.
 */
#include "graphics/ReportPage.h"

#include "graphics/SampleTableMark.h"
#include "graphics/UGraphBase.h"
#include "scoring/Computation.h"

namespace {

// size * numerator div denominator, the product taken wide enough not to overflow.
int32_t Part(int32_t size, int64_t numerator, int64_t denominator) {
    // Multiplying first keeps precision: 19/40 of 1003 is 19057 / 40 = 476, where dividing first
    // would give 25 * 19 = 475.
    return static_cast<int32_t>(static_cast<int64_t>(size) * numerator / denominator);
}

} // namespace

ReportPageLayout LayOutReportPage(int32_t pageWidth, int32_t pageHeight, float pixelsPerMm,
                                  const std::array<int32_t, 18>& scores) {
    const int32_t w = pageWidth;
    const int32_t h = pageHeight;
    const auto sheetScale = static_cast<float>(h / 1200.0);
    ReportPageLayout layout;
    layout.Record = MakeGraphContext(Part(w, 1, 20), Part(h, 2, 20), Part(w, 19, 40),
                                     Part(h, 12, 20), pixelsPerMm, sheetScale, scores);
    // Starts at 12/20 of the height, where the record sheet ends. Its scale divides by 720 instead
    // of 1200, so a page 2400 pixels high gives 3.33 here and 2.0 for the other two.
    layout.Profile =
        MakeGraphContext(Part(w, 10, 76), Part(h, 12, 20), Part(w, 19, 40), Part(h, 19, 20),
                         pixelsPerMm, static_cast<float>(h / 720.0), scores);
    layout.Groups = MakeGraphContext(Part(w, 11, 20), Part(h, 2, 20), Part(w, 18, 20),
                                     Part(h, 39, 40), pixelsPerMm, sheetScale);
    return layout;
}

void ComposeReportPage(Canvas& canvas, int32_t pageWidth, int32_t pageHeight, float pixelsPerMm,
                       const ScoreSheet& sheet, const std::string& examineeNumber,
                       const std::string& examineeName) {
    const ReportPageLayout layout =
        LayOutReportPage(pageWidth, pageHeight, pixelsPerMm, ProfileScores(sheet));
    canvas.SetBrushColor(Colors::White);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetPenColor(Colors::Black);
    canvas.SetFontPitch(FontPitch::Fixed);
    canvas.Rectangle(0, 0, pageWidth, pageHeight);
    DrawAptitudeProfile(canvas, layout.Profile);
    DrawResultRecordSheet(canvas, layout.Record, sheet);
    DrawGroupSheetHeader(canvas, layout.Groups, examineeNumber, examineeName);
    DrawGroupMatchTable(canvas, layout.Groups, sheet);
    // With a solid brush the second rectangle would fill the page and wipe out the sheets;
    // cleared, it draws the outline alone.
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.Rectangle(0, 0, pageWidth, pageHeight);
    if (sheet.Table.Sample) {
        DrawSampleTableMark(canvas, pageWidth, pageHeight);
    }
}
