#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct PdfColor {
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
    bool operator==(const PdfColor& other) const {
        return Red == other.Red && Green == other.Green && Blue == other.Blue;
    }
    bool operator!=(const PdfColor& other) const { return !(*this == other); }
};

// How lines are stroked: width in user units, round or flat ends and corners, solid or dotted
// (one unit of width on, one off).
struct PdfStroke {
    PdfColor Color;
    double Width = 1;
    bool Round = false;
    bool Dotted = false;
};

// The rectangle x <= u <= x + width, y <= v <= y + height of user space.
struct PdfBox {
    double X = 0;
    double Y = 0;
    double Width = 0;
    double Height = 0;
};

// A content stream being written: painting operators in the user space of the page or form it
// will belong to. Colours, line settings and the text font are written only where they change;
// the first use writes them whatever state the stream starts in.
class PdfContent {
public:
    // Empties the stream, and forgets the state it left.
    void Clear();

    void FillRectangle(const PdfBox& box, PdfColor fill);
    void StrokeRectangle(const PdfBox& box, const PdfStroke& stroke);
    void StrokeLine(double x1, double y1, double x2, double y2, const PdfStroke& stroke);
    // An open path through `count` points (x, y pairs in `xy`), stroked.
    void StrokePolyline(const int32_t* xy, size_t count, const PdfStroke& stroke);
    // The ellipse inscribed in `box`, filled with `fill` if given, outlined with `stroke` if
    // given, drawn with four Bézier curves from the right end downwards (in y-down space).
    void Ellipse(const PdfBox& box, const std::optional<PdfColor>& fill,
                 const std::optional<PdfStroke>& stroke);

    // Shows text: `show` is a string or an array of strings and kerning numbers, as the TJ
    // operator takes them, in font resource `font` of `size` units, its first glyph's origin at
    // (x, y), the text's y axis pointing up against user space's.
    void ShowText(int font, double size, double x, double y, std::string_view show, PdfColor color);

    // Paints form XObject `form` (named /X<form> in the resources).
    void PaintForm(int form);

    const std::string& Bytes() const { return bytes_; }

private:
    void SetFill(PdfColor color);
    void SetStroke(const PdfStroke& stroke);
    void AppendNumbers(std::initializer_list<double> numbers);
    void AppendColor(PdfColor color);

    std::string bytes_;
    std::optional<PdfColor> fill_;
    std::optional<PdfColor> strokeColor_;
    std::optional<double> width_;
    std::optional<bool> round_;
    std::optional<bool> dotted_;
    std::optional<double> dash_;
    int font_ = 0;
    double fontSize_ = 0;
};
