// The show strings of PdfTextRuns put every glyph where Qt's layout put it: read back with the
// widths the font declares, each glyph's origin is Qt's position to a thousandth of a pixel.
#include "TestSupport.h"

#include "QtTestSupport.h"
#include "graphics/PdfTextRuns.h"
#include "graphics/pdf/PdfCidFont.h"
#include "graphics/pdf/PdfDocument.h"

#include <QRawFont>

#include <cmath>

namespace {

// One glyph as both sides of the comparison hold it: the font's CID and the x of its origin in
// layout pixels.
struct PlacedGlyph {
    uint16_t Cid;
    double X;
};

// The glyphs of a Tj string or TJ array, each at the x its show puts it at.
std::vector<PlacedGlyph> ReadShow(const std::string& show, const PdfCidFont& font, double size,
                                  double x) {
    std::vector<PlacedGlyph> glyphs;
    size_t at = 0;
    std::string bytes;
    // x acts as the pen: a string places glyphs and moves it on by their declared widths, a number
    // shifts it, and brackets, spaces and operators' letters are stepped over.
    while (at < show.size()) {
        const char c = show[at];
        if (c == '(') {
            bytes.clear();
            // The string ends at the first unescaped parenthesis, so this reader relies on every
            // closing one inside being escaped; a CID byte can have that value.
            for (++at; show[at] != ')'; ++at) {
                if (show[at] == '\\') {
                    ++at;
                    // A raw carriage return in a PDF string would be read as a line feed, so it
                    // arrives as the escape \r; any other escaped byte stands for itself.
                    bytes += show[at] == 'r' ? '\r' : show[at];
                } else {
                    bytes += show[at];
                }
            }
            for (size_t k = 0; k + 1 < bytes.size(); k += 2) {
                // CIDs are two bytes, high byte first: 0x01 0x2C gives 300. The casts to uint8_t
                // keep bytes from 0x80 up from being sign-extended.
                const auto cid = static_cast<uint16_t>((static_cast<uint8_t>(bytes[k]) << 8) |
                                                       static_cast<uint8_t>(bytes[k + 1]));
                glyphs.push_back({cid, x});
                // Widths are in thousandths of the font size: a width of 500 at size 20 moves x by
                // 10.
                x += font.Width(cid) * size / 1000;
            }
            ++at;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            size_t length = 0;
            // A TJ number is subtracted, so a negative one moves right: -250 at size 20 adds 5.
            // stod reports how many characters it used, and the scan resumes behind them.
            x -= std::stod(show.substr(at), &length) * size / 1000;
            at += length;
        } else {
            ++at;
        }
    }
    return glyphs;
}

TEST(PdfTextRunsTest, ShowsPutEveryGlyphWhereQtPutsIt) {
    EnsureHeadlessGuiApplication();
    // The sink drops the bytes; the document is needed only for its fonts.
    PdfDocument document([](std::string_view) {}, PdfPageFormat{}, PdfDocumentInfo{});
    PdfTextRuns texts(document, 600);
    const char* const faces[] = {"ＭＳ ゴシック", "ＭＳ 明朝", "ＭＳ Ｐ明朝", "ＭＳ Ｐゴシック"};
    const char* const samples[] = {"AVAT Wa.fi", "適性職業群（ア）", "ｱｲｳﾞ ABC 123", "x\ty"};
    int adjusted = 0;
    for (const char* face : faces) {
        for (const int32_t height : {-57, 13, -101}) {
            const auto font = QtCanvasFont::For(Sjis(face), height, false, texts.Device());
            for (const char* sample : samples) {
                const std::string text = Sjis(sample);
                // A null result means no runs are held for this text, and it is laid out here
                // instead; either way the expected positions are Qt's own.
                const QList<QGlyphRun>* remembered = font->GlyphRuns(text);
                const QList<QGlyphRun> qt = remembered ? *remembered : font->LayOut(text);
                std::vector<PlacedGlyph> expected;
                std::vector<PlacedGlyph> shown;
                for (const QGlyphRun& run : qt) {
                    const QByteArray head = run.rawFont().fontTable("head");
                    // The font comes from the document that PdfTextRuns writes to, so expected and
                    // shown CIDs are numbered by the same font object.
                    PdfCidFont& pdfFont = document.Font(run.rawFont().familyName().toStdString(),
                                                        std::string(head.data(), head.size()));
                    for (qsizetype k = 0; k < run.glyphIndexes().size(); ++k) {
                        expected.push_back(
                            {pdfFont.CidOf(run.glyphIndexes()[k]), run.positions()[k].x()});
                    }
                }
                for (const PdfTextRuns::Run& run : texts.RunsOf(font, text)) {
                    // A show that opens with a bracket is a TJ array, the form that can carry
                    // position adjustments; a plain Tj string opens with a parenthesis.
                    adjusted += run.Show.front() == '[' ? 1 : 0;
                    for (const PlacedGlyph& glyph :
                         ReadShow(run.Show, document.Font(font->Font().family().toStdString(), {}),
                                  run.Size, run.X)) {
                        shown.push_back(glyph);
                    }
                }
                // The glyphs are compared by index, so unequal counts must end the test before the
                // loop.
                ASSERT_EQ(shown.size(), expected.size()) << sample;
                for (size_t k = 0; k < shown.size(); ++k) {
                    EXPECT_EQ(shown[k].Cid, expected[k].Cid) << sample << " " << k;
                    EXPECT_NEAR(shown[k].X, expected[k].X, 0.001) << sample << " " << k;
                }
            }
        }
    }
    // Without this the test could pass on plain strings alone and never exercise the adjustments;
    // the loops give 4 x 3 x 4 = 48 texts to find them in.
    EXPECT_GT(adjusted, 10) << "some glyphs sit off their nominal advance";
}

} // namespace
