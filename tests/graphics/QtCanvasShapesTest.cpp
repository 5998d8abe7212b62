// Rectangles and lines on an image are filled as pixel strips; they must be the pixels that
// QPainter's own strokes give. The same drawing is recorded into a QPicture (which gets the
// strokes) and played onto a second image, and the two images are compared pixel by pixel.
#include "QtTestSupport.h"
#include "graphics/QtCanvas.h"

#include <QImage>
#include <QPainter>
#include <QPicture>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Side of the square test images in pixels; some shapes below reach past it on purpose, which
// tests cutting at the edges.
constexpr int Side = 40;

QImage DrawnDirectly(QImage::Format format, const std::function<void(Canvas&)>& draw) {
    QImage image(Side, Side, format);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtCanvas canvas(painter);
    draw(canvas);
    // Painting has to end before the image is returned, as the painter still refers to it.
    painter.end();
    return image;
}

QImage DrawnByStrokes(QImage::Format format, const std::function<void(Canvas&)>& draw) {
    QPicture picture;
    {
        // The inner block destroys the canvas and then the painter, which completes the recording
        // before it is played back.
        QPainter painter(&picture);
        QtCanvas canvas(painter);
        draw(canvas);
    }
    QImage image(Side, Side, format);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPicture(0, 0, picture);
    painter.end();
    return image;
}

// Two opposite corners in no fixed order: X1 may exceed X2 and Y1 may exceed Y2, and either may
// lie outside the image.
struct Corners {
    int32_t X1, Y1, X2, Y2;
};

// Ordinary, reversed, one and two pixels thin, a single pixel, and reaching past the edges.
const Corners Shapes[] = {
    {5, 6, 20, 17},   {20, 17, 5, 6},    {30, 4, 8, 12},   {3, 3, 4, 15},    {3, 3, 15, 4},
    {6, 6, 8, 20},    {6, 6, 20, 8},     {9, 9, 10, 10},   {10, 10, 12, 12}, {-5, -3, 12, 9},
    {30, 30, 55, 47}, {-10, 20, 60, 25}, {22, -4, 26, 60}, {7, 7, 7, 20},    {0, 0, Side, Side},
};

struct Pen {
    PenStyle Style;
    int32_t Width;
};

// QPen takes width 0 as a cosmetic line, one pixel at any scale, so it is a case apart from 1.
// Widths 2 and 3 give an even and an odd wide stroke, which lie differently about their centre
// line.
const Pen Pens[] = {{PenStyle::Solid, 1}, {PenStyle::Solid, 0}, {PenStyle::Dotted, 1},
                    {PenStyle::Clear, 1}, {PenStyle::Solid, 2}, {PenStyle::Solid, 3}};

// Sets pen and brush in full, so a case does not rest on the canvas defaults. Outline and fill
// differ in colour, which makes a pixel painted by the wrong one show up in the comparison.
void UsePenAndBrush(Canvas& canvas, const Pen& pen, BrushStyle brush) {
    canvas.SetPenStyle(pen.Style);
    canvas.SetPenWidth(pen.Width);
    canvas.SetPenColor(Colors::Red);
    canvas.SetBrushStyle(brush);
    canvas.SetBrushColor(Colors::LightGrey);
}

void ExpectSameBothWays(const std::function<void(Canvas&)>& draw, const char* what) {
    // Both formats hold 32-bit pixels, but only the second has an alpha channel that takes part in
    // the comparison.
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        const QImage direct = DrawnDirectly(format, draw);
        const QImage stroked = DrawnByStrokes(format, draw);
        // A failed ASSERT_EQ leaves only this helper, so the caller's loops go on to the next
        // shape, and its SCOPED_TRACE names the one that failed.
        ASSERT_EQ(direct, stroked) << what << " in format " << format;
    }
}

} // namespace

TEST(QtCanvasShapesTest, RectanglesOfEveryPenAndBrushAreTheStrokedPixels) {
    EnsureHeadlessGuiApplication();
    // Six pens, two brushes and fifteen boxes make 180 cases, each compared in two formats.
    for (const Pen& pen : Pens) {
        for (const BrushStyle brush : {BrushStyle::Solid, BrushStyle::Clear}) {
            for (const Corners& box : Shapes) {
                SCOPED_TRACE(testing::Message()
                             << "pen " << static_cast<int>(pen.Style) << "/" << pen.Width
                             << " brush " << static_cast<int>(brush) << " box " << box.X1 << ","
                             << box.Y1 << "," << box.X2 << "," << box.Y2);
                ExpectSameBothWays(
                    [&](Canvas& canvas) {
                        // The drawing runs on a new canvas for each image, so it must set the pen
                        // and brush itself every time.
                        UsePenAndBrush(canvas, pen, brush);
                        canvas.Rectangle(box.X1, box.Y1, box.X2, box.Y2);
                    },
                    "rectangle");
            }
        }
    }
}

TEST(QtCanvasShapesTest, LinesInEveryDirectionAreTheStrokedPixels) {
    EnsureHeadlessGuiApplication();
    for (const Pen& pen : Pens) {
        for (const Corners& line : Shapes) {
            // Each pair of corners drawn level, upright and slanting, each both ways.
            const Corners lines[] = {
                {line.X1, line.Y1, line.X2, line.Y1}, {line.X2, line.Y1, line.X1, line.Y1},
                {line.X1, line.Y1, line.X1, line.Y2}, {line.X1, line.Y2, line.X1, line.Y1},
                {line.X1, line.Y1, line.X2, line.Y2}, {line.X2, line.Y2, line.X1, line.Y1}};
            // From {5, 6, 20, 17} come the level line (5, 6) to (20, 6), the upright one to (5,
            // 17) and the slanting one to (20, 17), each followed by its reverse.
            for (const Corners& ends : lines) {
                SCOPED_TRACE(testing::Message() << "pen " << static_cast<int>(pen.Style) << "/"
                                                << pen.Width << " line " << ends.X1 << ","
                                                << ends.Y1 << " to " << ends.X2 << "," << ends.Y2);
                ExpectSameBothWays(
                    [&](Canvas& canvas) {
                        UsePenAndBrush(canvas, pen, BrushStyle::Clear);
                        canvas.Line(ends.X1, ends.Y1, ends.X2, ends.Y2);
                        // A second segment from the current point, as the charts draw them.
                        canvas.LineTo(ends.X1, ends.Y1 + 3);
                    },
                    "line");
            }
        }
    }
}

// On a painter that scales or clips, and on an image of a higher pixel density, the shapes are
// still the stroked pixels.
TEST(QtCanvasShapesTest, ScaledOrClippedPaintingKeepsTheStrokes) {
    EnsureHeadlessGuiApplication();
    // The coordinates stay below 20, half of Side, so the drawing still fits the image when scaled
    // by two: the line's end at x = 16 lands on 32.
    const auto draw = [](QPainter& painter) {
        QtCanvas canvas(painter);
        UsePenAndBrush(canvas, {PenStyle::Solid, 1}, BrushStyle::Clear);
        canvas.Rectangle(3, 4, 15, 13);
        canvas.Line(2, 17, 16, 17);
    };
    const auto drawn = [&](bool viaPicture, const std::function<void(QPainter&)>& prepare) {
        QImage image(Side, Side, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The scale or clip is set on the image's painter alone. The recorder below knows nothing
        // of it, so in the picture case it takes effect during playback.
        prepare(painter);
        if (viaPicture) {
            QPicture picture;
            {
                // The recorder has to be gone before drawPicture, or the picture would not be
                // complete.
                QPainter recorder(&picture);
                draw(recorder);
            }
            painter.drawPicture(0, 0, picture);
        } else {
            draw(painter);
        }
        painter.end();
        return image;
    };
    const auto scaled = [](QPainter& painter) { painter.scale(2.0, 2.0); };
    EXPECT_EQ(drawn(false, scaled), drawn(true, scaled));
    // The clip starts at 6, so it cuts off the rectangle's left edge at x = 3 and top edge at y =
    // 4 and the start of the line, while the right and bottom edges stay visible.
    const auto clipped = [](QPainter& painter) { painter.setClipRect(QRect(6, 6, 30, 30)); };
    EXPECT_EQ(drawn(false, clipped), drawn(true, clipped));
    QImage dense(Side * 2, Side * 2, QImage::Format_RGB32);
    // With a ratio of 2 the 80 pixels a side are 40 logical units, the same space as the other
    // images. It must be set before a painter opens the image, which takes its scale from it.
    dense.setDevicePixelRatio(2.0);
    dense.fill(Qt::white);
    // Copied after the ratio and the fill are set, so both images start out equal; QImage gives
    // each its own pixels once one is painted on.
    QImage denseStroked = dense;
    {
        // Each painter lives in its own block and so has finished with its image before the
        // comparison.
        QPainter painter(&dense);
        draw(painter);
    }
    {
        QPicture picture;
        {
            QPainter recorder(&picture);
            draw(recorder);
        }
        QPainter painter(&denseStroked);
        painter.drawPicture(0, 0, picture);
    }
    EXPECT_EQ(dense, denseStroked);
}
