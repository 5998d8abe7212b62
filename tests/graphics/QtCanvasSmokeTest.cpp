// Whole pages through QtCanvas into an image and a PDF, and the font metrics that the layouts
// rely on.
#include "TestSupport.h"

#include "QtTestSupport.h"
#include "SampleExaminee.h"
#include "graphics/FontFaces.h"
#include "graphics/QtCanvas.h"
#include "graphics/ReportPage.h"
#include "graphics/UGraphBase.h"

#include <QBuffer>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// QRect's two-point constructor counts both corners as inside, so Left 10 and Right 19 give a
// width of 10, not 9.
QRect SheetArea(const GraphContext& context) {
    return QRect(QPoint(context.Left, context.Top), QPoint(context.Right, context.Bottom));
}

// The size and the scale belong together: 3.7795277 pixels per millimetre is 96 dpi, at which
// landscape A4 is about 1123 x 794.
QImage RenderPage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black); // the page must paint itself white
    QPainter painter(&image);
    QtCanvas canvas(painter);
    ComposeReportPage(canvas, width, height, 3.7795277f, SampleExamineeSheet(),
                      SampleExamineeNumber(), SampleExamineeName());
    // The painter has to let go of the image before the return; its destructor would run only
    // after the return value had been made.
    painter.end();
    return image;
}

// Every sheet carries ink, the blank margin between them carries none.
void ExpectSheetsInked(const QImage& page) {
    // The layout is worked out from the page's own size, so the same check serves the 96 dpi image
    // and the much smaller raster of the PDF. Only the boxes are read from it, not the scale or
    // the scores.
    const ReportPageLayout layout = LayOutReportPage(page.width(), page.height(), 1.0f, {});
    for (const GraphContext* sheet : {&layout.Record, &layout.Profile, &layout.Groups}) {
        const QRect area = SheetArea(*sheet);
        // At least 2 % of the sheet must be inked, which a lone frame or a few stray glyphs would
        // not reach on a large sheet.
        EXPECT_GT(CountInkPixels(page, area), area.width() * area.height() / 50)
            << area.x() << "," << area.y();
    }
    // A strip between the left-hand sheets and the group sheet, as fractions of the page. At 1123
    // x 794 it covers x 539 to 560 and y 119 to 515. Ink here means that a sheet has spilled over
    // its side.
    const QRect margin(page.width() * 48 / 100, page.height() * 15 / 100, page.width() / 50,
                       page.height() / 2);
    EXPECT_EQ(CountInkPixels(page, margin), 0);
}

TEST(QtCanvasTest, FaceNamesResolveToTheIpaFacesWithFullWidthOneEm) {
    EnsureHeadlessGuiApplication();
    const struct {
        const char* Face;
        const char* Family;
    } faces[] = {{"ＭＳ ゴシック", "IPAGothic"},
                 {"ＭＳ 明朝", "IPAMincho"},
                 {"ＭＳ Ｐ明朝", "IPAPMincho"},
                 {"ＭＳ Ｐゴシック", "IPAPGothic"}};
    // QFontInfo reports the font that Qt really chose, not the one asked for, so a missing font or
    // substitution shows up here as another family.
    for (const auto& face : faces) {
        EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8(face.Face))).family(),
                  QString::fromUtf8(face.Family));
        // Asked for directly, the installed face is the font that the substitution gives.
        EXPECT_EQ(InstalledFace(QString::fromUtf8(face.Face)), QString::fromUtf8(face.Family));
    }
    // A face that is installed under its own name comes back unchanged.
    EXPECT_EQ(InstalledFace(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
    // Nothing is drawn on this image; it gives the canvas a device to measure text on.
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    QtCanvas canvas(painter);
    for (const char* face : {"ＭＳ ゴシック", "ＭＳ 明朝"}) {
        canvas.SetFontName(Sjis(face));
        for (const int32_t em : {12, 24, 50, 120}) {
            // The negative height asks for the em itself, so a full-width character must come out
            // exactly that wide.
            canvas.SetFontHeight(-em);
            EXPECT_EQ(canvas.TextWidth(Sjis("Ｇ")), em) << face << " " << em;
            // Two half-width spaces make one em and four full-width letters make four, hence 5; at
            // em 24 that is 120 pixels. Leading spaces must count towards the width.
            EXPECT_EQ(canvas.TextWidth(Sjis("  ＣＣＤＥ")), 5 * em) << face << " " << em;
            // Six half-width digits take half an em each. An odd em would not divide evenly here,
            // and the sizes in the list are even.
            EXPECT_EQ(canvas.TextWidth("000000"), 3 * em) << face << " " << em;
        }
    }
}

TEST(QtCanvasTest, ExclusiveEdgesOfRectanglesAndLines) {
    EnsureHeadlessGuiApplication();
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in an inner block so that drawing is finished before the pixels are
        // read.
        QPainter painter(&image);
        QtCanvas canvas(painter);
        canvas.SetPenColor(Colors::Black);
        canvas.SetBrushColor(Colors::Silver);
        canvas.Rectangle(2, 2, 6, 6);   // outline 2..5, fill inside
        canvas.Line(10, 1, 15, 1);      // 10..14
        canvas.Rectangle(12, 12, 8, 8); // inverted: the same as (8, 8, 12, 12)
        canvas.Line(19, 3, 15, 3);      // leftward: 19..16
        canvas.Line(18, 19, 18, 15);    // upward: 19..16
    }
    // pixel() returns the alpha byte as well, 0xFF000000 for black, so the mask is needed before
    // comparing with 0.
    const auto black = [&](int x, int y) { return (image.pixel(x, y) & 0xFFFFFFu) == 0; };
    EXPECT_TRUE(black(2, 2));
    EXPECT_TRUE(black(5, 5));
    EXPECT_FALSE(black(6, 5));
    EXPECT_FALSE(black(5, 6));
    // One pixel in from the corner lies the brush colour, which shows that the outline is one
    // pixel wide and the fill starts right behind it.
    EXPECT_EQ(image.pixel(3, 3) & 0xFFFFFFu, 0xC0C0C0u);
    EXPECT_TRUE(black(10, 1));
    EXPECT_TRUE(black(14, 1));
    EXPECT_FALSE(black(15, 1));
    // The inverted rectangle keeps its exclusive edge on the larger coordinates: 8 and 11 are
    // drawn, 12 is not, although 12 was passed first.
    EXPECT_TRUE(black(8, 8));
    EXPECT_TRUE(black(11, 11));
    EXPECT_FALSE(black(12, 12));
    // A line leaves out its end point, not its larger coordinate. Going left from 19 to 15, pixel
    // 19 is inked and 15 stays white; the upward line below behaves likewise.
    EXPECT_TRUE(black(19, 3));
    EXPECT_TRUE(black(16, 3));
    EXPECT_FALSE(black(15, 3));
    EXPECT_TRUE(black(18, 19));
    EXPECT_TRUE(black(18, 16));
    EXPECT_FALSE(black(18, 15));
}

// A solid brush fills the text's whole cell, its advance wide and its height high, before the
// glyphs; a clear brush leaves the ground showing between them.
TEST(QtCanvasTest, TextOutFillsTheCellWithASolidBrushOnly) {
    EnsureHeadlessGuiApplication();
    for (const BrushStyle style : {BrushStyle::Solid, BrushStyle::Clear}) {
        QImage image(120, 40, QImage::Format_RGB32);
        // Red is neither the text colour nor the brush colour, so any red left inside the cell is
        // ground that was not painted over.
        image.fill(Qt::red);
        QRect cell;
        {
            QPainter painter(&image);
            QtCanvas canvas(painter);
            canvas.SetFontName(Sjis("ＭＳ ゴシック"));
            canvas.SetFontHeight(-20);
            canvas.SetBrushColor(Colors::Silver);
            canvas.SetBrushStyle(style);
            canvas.TextOut(10, 5, Sjis("Ａ・Ｂ"));
            // The cell is measured with the same font that drew the text, while the painter is
            // still active. Its corner is the point given to TextOut, since that point is the top
            // left of the cell and not the baseline.
            cell = QRect(10, 5, canvas.TextWidth(Sjis("Ａ・Ｂ")), canvas.TextHeight("0"));
        }
        // Three full-width characters at an em of 20 make 60 pixels. The check stops the test on
        // failure because the counts below depend on this area.
        ASSERT_EQ(cell.width(), 60);
        int red = 0;
        int silver = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                red += (image.pixel(x, y) & 0xFFFFFFu) == 0xFF0000u ? 1 : 0;
                silver += (image.pixel(x, y) & 0xFFFFFFu) == 0xC0C0C0u ? 1 : 0;
            }
        }
        // The glyphs take up part of the cell, so the exact count is unknown; more than half must
        // still show the background, silver or red according to the style.
        const int area = cell.width() * cell.height();
        if (style == BrushStyle::Solid) {
            EXPECT_EQ(red, 0);
            EXPECT_GT(silver, area / 2);
        } else {
            EXPECT_EQ(silver, 0);
            EXPECT_GT(red, area / 2);
        }
        // The cell is 10 to 69 across, so x 70 is the first column outside it. This pixel and the
        // one just below the cell must stay red, or the fill is larger than the advance and
        // height.
        EXPECT_EQ(image.pixel(cell.right() + 1, cell.top()) & 0xFFFFFFu, 0xFF0000u);
        EXPECT_EQ(image.pixel(cell.left(), cell.bottom() + 1) & 0xFFFFFFu, 0xFF0000u);
    }
}

TEST(QtCanvasTest, DegenerateAndOversizedRectanglesDrawWithoutFailing) {
    EnsureHeadlessGuiApplication();
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtCanvas canvas(painter);
    const ScoreSheet sheet = SampleExamineeSheet();
    // In turn an empty box, an inverted one, one partly off the image and one far larger than the
    // 200 x 150 image on each side.
    const ExpectedBox boxes[] = {
        {0, 0, 0, 0}, {100, 100, 50, 50}, {-50, -50, 10, 10}, {-3000, -3000, 9000, 9000}};
    for (const ExpectedBox& box : boxes) {
        GraphContext context;
        context.Left = box.X1;
        context.Top = box.Y1;
        context.Right = box.X2;
        context.Bottom = box.Y2;
        // The scores are far below any chart range, so that the profile has to cope with points
        // that would fall well outside its box.
        context.Scores.fill(-100000);
        DrawResultRecordSheet(canvas, context, sheet);
        DrawAptitudeProfile(canvas, context);
        DrawGroupSheetHeader(canvas, context, std::string(300, '9'), std::string());
        DrawGroupMatchTable(canvas, context, sheet);
        // The far corner doubles as the page size, which gives pages of 0 x 0, 50 x 50, 10 x 10
        // and 9000 x 9000.
        ComposeReportPage(canvas, box.X2, box.Y2, 1.0f, sheet, "", "");
    }
    // The main result is that the loop got here without a crash; the painter must also still be
    // usable.
    EXPECT_TRUE(painter.isActive());
}

TEST(QtCanvasTest, WholePageIntoAnImage) {
    EnsureHeadlessGuiApplication();
    const QImage page = RenderPage(1123, 794);
    ExpectSheetsInked(page);
    const ReportPageLayout layout = LayOutReportPage(1123, 794, 1.0f, {});
    int red = 0;
    int blue = 0;
    const QRect chart = SheetArea(layout.Profile);
    for (int y = chart.top(); y <= chart.bottom(); ++y) {
        for (int x = chart.left(); x <= chart.right(); ++x) {
            // Only the pure colours count, so blended edge pixels are left out. Both must appear
            // in the profile's box, which shows that its coloured marks reached the image and not
            // just black lines.
            red += (page.pixel(x, y) & 0xFFFFFFu) == 0xFF0000u ? 1 : 0;
            blue += (page.pixel(x, y) & 0xFFFFFFu) == 0x0000FFu ? 1 : 0;
        }
    }
    EXPECT_GT(red, 50);
    EXPECT_GT(blue, 50);
    // The frame runs along the page's outermost pixels, so column 0 is black halfway down. It is
    // drawn last, over the white ground.
    EXPECT_EQ(page.pixel(0, 400) & 0xFFFFFFu, 0u); // the frame
}

TEST(QtCanvasTest, WholePageIntoAPdf) {
    EnsureHeadlessGuiApplication();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("page.pdf"));
    {
        // The PDF is complete only once the painter has ended and the writer is gone. The block
        // destroys them in that order before the file is read.
        QPdfWriter writer(path);
        writer.setResolution(600);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        QPainter painter(&writer);
        QtCanvas canvas(painter);
        // The size must be read after resolution, page size and orientation are set, as it follows
        // from them; wider than high confirms that landscape took effect.
        EXPECT_GT(writer.width(), writer.height());
        // The scale is the writer's 600 dpi in pixels per millimetre, about 23.6, and must change
        // together with setResolution.
        ComposeReportPage(canvas, writer.width(), writer.height(), 600 / 25.4f,
                          SampleExamineeSheet(), SampleExamineeNumber(), SampleExamineeName());
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // The names appear in the PDF through its embedded fonts, so finding them shows that the text
    // was written with these faces and not a fallback.
    for (const char* family : {"IPAGothic", "IPAMincho", "IPAPMincho"}) {
        EXPECT_TRUE(pdf.contains(family)) << family;
    }
    // Rasterise it back where the tool is at hand and look at each sheet.
    const QString rasteriser = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (rasteriser.isEmpty()) {
        // The skip leaves the test at this point, but the checks above have already run and can
        // still fail it.
        GTEST_SKIP() << "pdftoppm not installed: the PDF's pixels were not checked";
    }
    const QString stem = folder.filePath(QStringLiteral("page"));
    // At 60 dpi the page becomes about 702 x 496 pixels. With -singlefile the tool adds no page
    // number, so the result is exactly the stem plus ".png".
    ASSERT_EQ(QProcess::execute(rasteriser,
                                {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                                 QStringLiteral("-singlefile"), path, stem}),
              0);
    const QImage page(stem + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    ExpectSheetsInked(page.convertToFormat(QImage::Format_RGB32));
}

} // namespace
