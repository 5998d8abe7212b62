// The header of the occupational group sheet: title and the examinee number and name boxes,
// above the group table's rectangle.
#include "graphics/UGraphBase.h"

#include "graphics/GraphTexts.h"
#include "graphics/GraphUnits.h"

// Lengths are multiples of q, 1/240 of the rectangle's height. x counts rightwards from its left
// edge and y upwards from its top, so everything lands above the table: at a height of 960, y(20)
// is Top - 80.
void DrawGroupSheetHeader(Canvas& canvas, GraphContext context, const std::string& examineeNumber,
                          const std::string& examineeName, GraphParts parts) {
    const GraphUnit q = DivideUnit(Extent(context.Top, context.Bottom), 240);
    const auto x = [&](double k) { return context.Left + R(k * q); };
    const auto y = [&](double k) { return context.Top - R(k * q); };
    const GraphTexts& t = Texts();

    canvas.SetFontName(t.Mincho);
    canvas.SetFontHeight(-R(3.0 * q));
    canvas.SetPenColor(Colors::Black);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(1);
    canvas.SetBrushColor(Colors::White);
    // Clear, so neither boxes nor texts paint over what is already there.
    canvas.SetBrushStyle(BrushStyle::Clear);

    if (parts != GraphParts::Marks) {
        // The extra pixel makes this box's right border coincide with the left border of the next.
        canvas.Rectangle(x(100), y(20), x(120) + 1, y(12));
        canvas.Rectangle(x(120), y(20), x(160), y(12));
        canvas.TextOut(x(100), y(19), t.BoxCaptions[0]);
        canvas.TextOut(x(100), y(16), t.BoxCaptions[1]);
        canvas.TextOut(x(120), y(19), t.BoxCaptions[2]);
        canvas.TextOut(x(120), y(16), t.BoxCaptions[3]);
    }

    // The entries share one height, set whether or not they are drawn.
    canvas.SetFontHeight(R(5.0 * q));
    if (parts != GraphParts::Ground) {
        canvas.TextOut(x(104), y(19), examineeNumber);
        canvas.TextOut(x(124), y(18), examineeName);
    }

    canvas.SetFontHeight(-R(6.0 * q));
    if (parts != GraphParts::Marks) {
        canvas.TextOut(x(50), y(10), t.GroupSheetTitle);
    }
}
