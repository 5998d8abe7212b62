#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CanvasColor {
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
    bool operator==(const CanvasColor& other) const {
        return Red == other.Red && Green == other.Green && Blue == other.Blue;
    }
};

namespace Colors {
constexpr CanvasColor Black{0, 0, 0};
constexpr CanvasColor White{255, 255, 255};
constexpr CanvasColor LightGrey{221, 221, 221};
constexpr CanvasColor Silver{192, 192, 192};
constexpr CanvasColor Red{255, 0, 0};
constexpr CanvasColor Blue{0, 0, 255};
} // namespace Colors

enum class PenStyle { Solid, Dotted, Clear };
enum class BrushStyle { Solid, Clear };
enum class FontPitch { Default, Fixed, Variable };

struct CanvasPoint {
    int32_t X = 0;
    int32_t Y = 0;
};

// The drawing surface of the report graphics. Attributes persist until changed; the drawing
// routines set what they draw with and inherit the rest from whoever drew before.
// - Rectangle and Ellipse cover x1 <= x < x2, y1 <= y < y2 (right and bottom edges exclusive),
//   outlined with the pen and filled with the brush; a clear brush leaves them unfilled.
// - LineTo draws from the current point up to, but not including, the end point.
// - TextOut puts the top-left corner of the character cell at (x, y); a solid brush fills the
//   text's background, a clear one leaves it transparent. Texts are CP932 bytes.
// - A negative font height is the character height (em) in pixels, a positive one the height
//   of the whole character cell.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void SetPenColor(CanvasColor color) = 0;
    virtual void SetPenStyle(PenStyle style) = 0;
    virtual void SetPenWidth(int32_t pixels) = 0;
    virtual void SetBrushColor(CanvasColor color) = 0;
    virtual void SetBrushStyle(BrushStyle style) = 0;
    virtual void SetFontName(const std::string& faceName) = 0;
    virtual void SetFontHeight(int32_t height) = 0;
    virtual void SetFontPitch(FontPitch pitch) = 0;
    virtual void SetFontColor(CanvasColor color) = 0;

    virtual void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
    virtual void MoveTo(int32_t x, int32_t y) = 0;
    virtual void LineTo(int32_t x, int32_t y) = 0;
    virtual void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
    virtual void Polyline(const std::vector<CanvasPoint>& points) = 0;
    virtual void TextOut(int32_t x, int32_t y, const std::string& text) = 0;
    virtual int32_t TextWidth(const std::string& text) = 0;
    virtual int32_t TextHeight(const std::string& text) = 0;

    // A line from (x1, y1) up to, not including, (x2, y2).
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        MoveTo(x1, y1);
        LineTo(x2, y2);
    }
};
