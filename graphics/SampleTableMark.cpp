#include "graphics/SampleTableMark.h"

#include "graphics/GraphTexts.h"

#include <algorithm>

namespace {

// The mark's em is a sixtieth of the page height (about 3.5 mm on A4); its frame stands half
// an em off the text. It ends at 78 % of the page's width, 1.5 % below its top: above the sheet
// titles and left of the group sheet's number and name box, where the report page and the
// summary page are both empty.
constexpr int32_t PageHeightsPerEm = 60;
constexpr int32_t RightEdgePerMille = 780;
constexpr int32_t TopPerMille = 15;
constexpr int32_t PenWidthsPerEm = 16;

} // namespace

SampleTableMarkPlace DrawSampleTableMark(Canvas& canvas, int32_t pageWidth, int32_t pageHeight) {
    const GraphTexts& texts = Texts();
    SampleTableMarkPlace place;
    place.FontHeight = pageHeight / PageHeightsPerEm;
    canvas.SetFontName(texts.Gothic);
    canvas.SetFontHeight(-place.FontHeight);
    canvas.SetFontColor(Colors::Black);
    const int32_t gap = place.FontHeight / 2;
    const int32_t width = canvas.TextWidth(texts.SampleTableMark);
    place.Right = static_cast<int32_t>(int64_t{pageWidth} * RightEdgePerMille / 1000);
    place.Top = static_cast<int32_t>(int64_t{pageHeight} * TopPerMille / 1000);
    place.Left = place.Right - gap - width;
    place.Bottom = place.Top + gap + place.FontHeight + gap;
    canvas.SetPenColor(Colors::Black);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(std::max(1, place.FontHeight / PenWidthsPerEm));
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.Rectangle(place.Left - gap, place.Top, place.Right, place.Bottom);
    canvas.TextOut(place.Left, place.Top + gap, texts.SampleTableMark);
    return place;
}
