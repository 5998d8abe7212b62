/*
 * Writes PDF painting operators as text into one growing byte string. The drawing methods first
 * bring the colour and line settings up to date through SetFill and SetStroke, which compare with
 * the values last written and add operators just for what differs, and then append the path or
 * text. The remembered values therefore have to match what the bytes so far have set.
 */
#include "graphics/pdf/PdfContent.h"

#include "graphics/pdf/PdfNumbers.h"

namespace {

// The distance of a cubic Bézier's control points from its ends that makes a quarter circle.
constexpr double Kappa = 0.5522847498;

} // namespace

// The remembered state must go together with the bytes: otherwise a new stream whose first colour
// equals the last one of the old stream would lack its colour operator.
void PdfContent::Clear() {
    bytes_.clear();
    fill_.reset();
    strokeColor_.reset();
    width_.reset();
    round_.reset();
    dotted_.reset();
    dash_.reset();
    font_ = 0;
    fontSize_ = 0;
}

// The buffer has room for eight numbers of full length, each with its space; it is flushed when
// another might not fit, so a list may have any length.
void PdfContent::AppendNumbers(std::initializer_list<double> numbers) {
    char text[8 * (NumberRoom + 1)];
    char* at = text;
    for (const double number : numbers) {
        if (at + NumberRoom + 1 > text + sizeof text) {
            bytes_.append(text, at);
            at = text;
        }
        at = PutReal(at, number);
        *at++ = ' ';
    }
    bytes_.append(text, at);
}

void PdfContent::AppendColor(PdfColor color) {
    for (const uint8_t channel : {color.Red, color.Green, color.Blue}) {
        AppendReal(bytes_, channel / 255.0);
        bytes_ += ' ';
    }
}

void PdfContent::SetFill(PdfColor color) {
    if (fill_ != color) {
        AppendColor(color);
        bytes_ += "rg\n";
        fill_ = color;
    }
}

void PdfContent::SetStroke(const PdfStroke& stroke) {
    if (strokeColor_ != stroke.Color) {
        AppendColor(stroke.Color);
        bytes_ += "RG\n";
        strokeColor_ = stroke.Color;
    }
    if (width_ != stroke.Width) {
        AppendNumbers({stroke.Width});
        bytes_ += "w\n";
        width_ = stroke.Width;
    }
    if (round_ != stroke.Round) {
        bytes_ += stroke.Round ? "1 J 1 j\n" : "0 J 0 j\n";
        round_ = stroke.Round;
    }
    // Dash lengths are in user units and do not follow the line width, so a dotted line of another
    // width needs a new pattern: after width 2, width 3 replaces the dashes of 2 by dashes of 3. A
    // solid line has no such dependence.
    if (dotted_ != stroke.Dotted || (stroke.Dotted && dash_ != stroke.Width)) {
        if (stroke.Dotted) {
            bytes_ += '[';
            AppendNumbers({stroke.Width, stroke.Width});
            bytes_ += "] 0 d\n";
        } else {
            bytes_ += "[] 0 d\n";
        }
        dotted_ = stroke.Dotted;
        dash_ = stroke.Width;
    }
}

void PdfContent::FillRectangle(const PdfBox& box, PdfColor fill) {
    SetFill(fill);
    AppendNumbers({box.X, box.Y, box.Width, box.Height});
    bytes_ += "re f\n";
}

void PdfContent::StrokeRectangle(const PdfBox& box, const PdfStroke& stroke) {
    SetStroke(stroke);
    AppendNumbers({box.X, box.Y, box.Width, box.Height});
    bytes_ += "re S\n";
}

void PdfContent::StrokeLine(double x1, double y1, double x2, double y2, const PdfStroke& stroke) {
    SetStroke(stroke);
    AppendNumbers({x1, y1});
    bytes_ += "m ";
    AppendNumbers({x2, y2});
    bytes_ += "l S\n";
}

// Expects 2 * count values in xy; the points (10, 20) and (30, 40) give "10 20 m", "30 40 l" and
// "S".
void PdfContent::StrokePolyline(const int32_t* xy, size_t count, const PdfStroke& stroke) {
    SetStroke(stroke);
    for (size_t k = 0; k < count; ++k) {
        char text[2 * NumberRoom + 8];
        char* at = PutInteger(text, xy[2 * k]);
        *at++ = ' ';
        at = PutInteger(at, xy[2 * k + 1]);
        *at++ = ' ';
        *at++ = k == 0 ? 'm' : 'l';
        *at++ = '\n';
        bytes_.append(text, at);
    }
    bytes_ += "S\n";
}

void PdfContent::Ellipse(const PdfBox& box, const std::optional<PdfColor>& fill,
                         const std::optional<PdfStroke>& stroke) {
    if (!fill && !stroke) {
        return;
    }
    // Both settings are written before the path starts, as PDF allows no colour or line operators
    // between building a path and painting it.
    if (fill) {
        SetFill(*fill);
    }
    if (stroke) {
        SetStroke(*stroke);
    }
    const double rx = box.Width / 2;
    const double ry = box.Height / 2;
    const double cx = box.X + rx;
    const double cy = box.Y + ry;
    const double left = box.X;
    const double right = box.X + box.Width;
    const double top = box.Y;
    const double bottom = box.Y + box.Height;
    // For a box of 100 x 50 at the origin kx is about 27.61 and ky 13.81, so the first curve runs
    // from (100, 25) to (50, 50) with control points (100, 38.81) and (77.61, 50).
    const double kx = Kappa * rx;
    const double ky = Kappa * ry;
    AppendNumbers({right, cy});
    bytes_ += "m\n";
    AppendNumbers({right, cy + ky, cx + kx, bottom, cx, bottom});
    bytes_ += "c\n";
    AppendNumbers({cx - kx, bottom, left, cy + ky, left, cy});
    bytes_ += "c\n";
    AppendNumbers({left, cy - ky, cx - kx, top, cx, top});
    bytes_ += "c\n";
    AppendNumbers({cx + kx, top, right, cy - ky, right, cy});
    bytes_ += "c\nh ";
    bytes_ += fill && stroke ? "B*\n" : fill ? "f*\n" : "S\n";
}

// The text in show must not be empty, as its first character chooses between TJ for an array and
// Tj for a single string. The font outlasts ET and is remembered between calls, while BT resets
// the text matrix, so that is written each time.
void PdfContent::ShowText(int font, double size, double x, double y, std::string_view show,
                          PdfColor color) {
    SetFill(color);
    bytes_ += "BT ";
    if (font != font_ || size != fontSize_) {
        bytes_ += "/F";
        AppendInteger(bytes_, font);
        bytes_ += ' ';
        AppendNumbers({size});
        bytes_ += "Tf ";
        font_ = font;
        fontSize_ = size;
    }
    bytes_ += "1 0 0 -1 ";
    AppendNumbers({x, y});
    bytes_ += "Tm ";
    bytes_ += show;
    bytes_ += show.front() == '[' ? "TJ ET\n" : "Tj ET\n";
}

// Do restores the graphics state after the form, so the remembered settings still hold.
void PdfContent::PaintForm(int form) {
    bytes_ += "/X";
    AppendInteger(bytes_, form);
    bytes_ += " Do\n";
}
