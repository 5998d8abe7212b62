// The canvas draws each text from glyph runs it shaped once. Drawn that way, texts that mix
// scripts, widths and spaces must give the PDF and the pixels that QPainter::drawText gives.
#include "TestSupport.h"

#include "QtTestSupport.h"
#include "graphics/QtBoundary.h"
#include "graphics/QtCanvas.h"
#include "graphics/QtCanvasFont.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

const char* const Faces[] = {"ＭＳ ゴシック", "ＭＳ 明朝", "ＭＳ Ｐ明朝", "ＭＳ Ｐゴシック"};
// Both signs are covered, since a negative and a positive height select different fonts even at
// the same number.
const int32_t Heights[] = {-13, -57, 24};
// The last text holds a tab, for which the font gives no glyph runs, so the comparison also takes
// in a text that cannot be drawn from runs.
const char* const Texts[] = {
    "適性検査の結果", "(01) 事務・販売", "かな漢字カナ混じり", "  ＣＣＤＥ ", "ABC 123.5",
    "ｱｲｳﾞｶﾞ半角カナ", "①Ⅲ㈱～∥",         "「生産工程」の仕事", "Ａ・Ｂ・Ｃ",  " ",
    "x\ty",
};

// Draws every text in every face and height, through the canvas or, `plain`, with drawText
// at the baseline the canvas uses.
void DrawTexts(QPainter& painter, bool plain) {
    QtCanvas canvas(painter);
    // TextOut with a solid brush would fill the cell first, which drawText does not do, and the
    // outputs would differ.
    canvas.SetBrushStyle(BrushStyle::Clear);
    int32_t y = 4;
    for (const char* face : Faces) {
        for (const int32_t height : Heights) {
            canvas.SetFontName(Sjis(face));
            canvas.SetFontHeight(height);
            const auto font = QtCanvasFont::For(Sjis(face), height, false, *painter.device());
            int32_t x = 4;
            for (const char* text : Texts) {
                if (plain) {
                    painter.setFont(font->Font());
                    painter.setPen(QColor(0, 0, 0));
                    // TextOut takes the top of the cell and drawText the baseline, so the ascent
                    // is added to land on the same spot.
                    painter.drawText(QPoint(x, y + font->Ascent()), TextToQString(Sjis(text)));
                } else {
                    canvas.TextOut(x, y, Sjis(text));
                }
                // The step comes from the canvas's width in both modes, so a difference in the
                // output stems from the drawing and not from the positions.
                x += canvas.TextWidth(Sjis(text)) + 3;
            }
            y += font->Height() + 2;
        }
    }
}

QByteArray TextsPdf(bool plain) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The buffer holds a finished PDF only after painter and writer are destroyed, hence the
        // inner block.
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
        QPainter painter(&writer);
        DrawTexts(painter, plain);
    }
    QByteArray pdf = buffer.data();
    const qsizetype date = pdf.indexOf("/CreationDate (D:");
    if (date >= 0) {
        // The searched prefix is 17 characters long and the time after it has 14 digits. Replacing
        // them with as many zeros keeps the byte offsets within the PDF valid.
        pdf.replace(date + 17, 14, "00000000000000"); // the two may straddle a second
    }
    return pdf;
}

QImage TextsImage(bool plain) {
    QImage image(2400, 480, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawTexts(painter, plain);
    painter.end();
    return image;
}

TEST(QtCanvasTextTest, GlyphRunsGiveThePdfOfDrawText) {
    EnsureHeadlessGuiApplication();
    const QByteArray plain = TextsPdf(true);
    EXPECT_EQ(TextsPdf(false), plain);
    // A face has one descriptor whatever the number of heights, so four faces give 4. This also
    // rules out two equal but empty PDFs.
    EXPECT_EQ(plain.count("/Type /FontDescriptor"), 4); // the texts were drawn in each face
}

TEST(QtCanvasTextTest, GlyphRunsGiveThePixelsOfDrawText) {
    EnsureHeadlessGuiApplication();
    const QImage plain = TextsImage(true);
    EXPECT_TRUE(TextsImage(false) == plain);
    // Two blank images would be equal too, so the reference must carry a fair amount of ink.
    EXPECT_GT(CountInkPixels(plain, plain.rect()), 10000);
}

TEST(QtCanvasTextTest, AFontIsMadeOncePerFaceHeightPitchAndResolution) {
    EnsureHeadlessGuiApplication();
    QImage image(10, 10, QImage::Format_RGB32);
    QImage other(10, 10, QImage::Format_RGB32);
    // Doubling the vertical resolution alone must be enough to get a separate font.
    other.setDotsPerMeterY(image.dotsPerMeterY() * 2);
    const std::string face = Sjis("ＭＳ 明朝");
    const auto font = QtCanvasFont::For(face, -20, true, image);
    // The pointers are compared, so this asks for the very same font object and not merely an
    // equal one.
    EXPECT_EQ(QtCanvasFont::For(face, -20, true, image), font);
    EXPECT_NE(QtCanvasFont::For(face, -20, false, image), font);
    EXPECT_NE(QtCanvasFont::For(face, 20, true, image), font);
    EXPECT_NE(QtCanvasFont::For(face, -20, true, other), font);
    // Two full-width characters at an em of 20.
    EXPECT_EQ(font->Width(Sjis("適性")), 40);
    EXPECT_EQ(font->GlyphRuns("x\ty"), nullptr);
    ASSERT_NE(font->GlyphRuns(Sjis("ab適性")), nullptr);
    EXPECT_EQ(font->GlyphRuns(Sjis("ab適性"))->size(), 2); // Latin, then Han
}

} // namespace
