#include "graphics/PdfTextRuns.h"

#include "graphics/QtBoundary.h"
#include "graphics/pdf/PdfCidFont.h"
#include "graphics/pdf/PdfDocument.h"
#include "graphics/pdf/PdfNumbers.h"

#include <QRawFont>

#include <cmath>

namespace {

// Bounds of the memories; one that grows past its bound starts afresh (as QtCanvasFont's do).
constexpr size_t RememberedFonts = 256;
constexpr size_t RememberedTexts = 8192;

// Two bytes of a CID in a literal string, escaped where a string needs it.
void AppendCid(std::string& show, uint16_t cid) {
    for (const auto byte : {static_cast<char>(cid >> 8), static_cast<char>(cid & 0xFF)}) {
        if (byte == '(' || byte == ')' || byte == '\\') {
            show += '\\';
            show += byte;
        } else if (byte == '\r') {
            show += "\\r";
        } else {
            show += byte;
        }
    }
}

// The show string of a run: the glyphs' CIDs, with a kerning number before each glyph that
// does not sit where the previous glyph's width would put it.
std::string ShowString(const std::vector<uint16_t>& cids, const QList<QPointF>& positions,
                       const PdfCidFont& font, double size, qsizetype first, qsizetype end) {
    std::string show = "[(";
    bool kerned = false;
    double expected = positions[first].x();
    for (qsizetype k = first; k < end; ++k) {
        const double adjustment = RoundedReal((expected - positions[k].x()) * 1000.0 / size);
        if (adjustment != 0.0) {
            show += ')';
            AppendReal(show, adjustment);
            show += '(';
            kerned = true;
            expected -= adjustment * size / 1000.0;
        }
        const uint16_t cid = cids[static_cast<size_t>(k)];
        AppendCid(show, cid);
        expected += font.Width(cid) * size / 1000.0;
    }
    show += ")]";
    return kerned ? show : show.substr(1, show.size() - 2);
}

} // namespace

PdfTextRuns::PdfTextRuns(PdfDocument& document, int dotsPerInch)
    : document_(document), device_(1, 1, QImage::Format_RGB32) {
    const int dotsPerMeter = static_cast<int>(std::lround(dotsPerInch / 0.0254));
    device_.setDotsPerMeterX(dotsPerMeter);
    device_.setDotsPerMeterY(dotsPerMeter);
}

PdfCidFont& PdfTextRuns::FontOf(const QRawFont& raw) {
    const std::string family = raw.familyName().toStdString();
    const auto found = pdfFonts_.find(family);
    if (found != pdfFonts_.end()) {
        return *found->second;
    }
    const QByteArray head = raw.fontTable("head");
    PdfCidFont& font = document_.Font(family, std::string(head.constData(), head.size()));
    pdfFonts_.emplace(family, &font);
    return font;
}

std::vector<PdfTextRuns::Run> PdfTextRuns::Encode(QtCanvasFont& font, const std::string& cp932) {
    std::vector<Run> runs;
    const QList<QGlyphRun>* remembered = font.GlyphRuns(cp932);
    // A text with tabs or other controls, which QtCanvas leaves to drawText, laid out apart.
    const QList<QGlyphRun> glyphRuns = remembered != nullptr ? *remembered : font.LayOut(cp932);
    const QString unicode = TextToQString(cp932);
    for (const QGlyphRun& glyphRun : glyphRuns) {
        const QList<quint32> glyphs = glyphRun.glyphIndexes();
        const QList<QPointF> positions = glyphRun.positions();
        if (glyphs.isEmpty() || positions.size() != glyphs.size()) {
            continue;
        }
        PdfCidFont& pdfFont = FontOf(glyphRun.rawFont());
        const double size = glyphRun.rawFont().pixelSize();
        std::vector<uint16_t> cids;
        for (const quint32 glyph : glyphs) {
            cids.push_back(pdfFont.CidOf(glyph));
        }
        for (const uint c : unicode.toUcs4()) {
            pdfFont.NoteCharacter(static_cast<char32_t>(c));
        }
        // A glyph off the line of the one before starts a show of its own.
        for (qsizetype first = 0; first < glyphs.size();) {
            qsizetype end = first + 1;
            while (end < glyphs.size() && positions[end].y() == positions[first].y()) {
                ++end;
            }
            runs.push_back(Run{pdfFont.Resource(), size, positions[first].x(), positions[first].y(),
                               ShowString(cids, positions, pdfFont, size, first, end)});
            first = end;
        }
    }
    return runs;
}

const std::vector<PdfTextRuns::Run>& PdfTextRuns::RunsOf(const std::shared_ptr<QtCanvasFont>& font,
                                                         const std::string& cp932) {
    auto found = fonts_.find(font.get());
    if (found == fonts_.end()) {
        if (fonts_.size() >= RememberedFonts) {
            fonts_.clear();
        }
        found = fonts_.emplace(font.get(), FontTexts{font, {}}).first;
    }
    auto& texts = found->second.Texts;
    const auto text = texts.find(cp932);
    if (text != texts.end()) {
        return text->second;
    }
    if (texts.size() >= RememberedTexts) {
        texts.clear();
    }
    return texts.emplace(cp932, Encode(*font, cp932)).first->second;
}
