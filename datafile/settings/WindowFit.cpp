#include "datafile/settings/WindowFit.h"

#include <algorithm>

namespace {

struct Span {
    int32_t Start;
    int32_t Length;
};

// One axis: the length cut to the area's, then the start moved so that the span lies inside.
// No sum of a saved value is formed, so no saved value can overflow.
Span FitSpan(Span saved, Span area) {
    const int32_t length = std::min(saved.Length, area.Length);
    const int32_t lastStart = area.Start + (area.Length - std::max(length, 0));
    return {std::clamp(saved.Start, area.Start, lastStart), length};
}

} // namespace

WindowBounds FitFrameToArea(const WindowBounds& saved, const WindowBounds& area) {
    const Span x = FitSpan({saved.Left, saved.Width}, {area.Left, area.Width});
    const Span y = FitSpan({saved.Top, saved.Height}, {area.Top, area.Height});
    return {x.Start, y.Start, x.Length, y.Length};
}
