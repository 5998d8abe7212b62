#include "graphics/QtCanvasFont.h"

#include "graphics/FontFaces.h"
#include "graphics/QtBoundary.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Bounds of the per-thread memories; one that grows past its bound starts afresh.
constexpr size_t RememberedFonts = 256;
constexpr size_t RememberedTexts = 8192;

QFont MakeFont(const std::string& faceName, int32_t height, bool fixedPitch,
               const QPaintDevice& device) {
    QFont font(InstalledFace(TextToQString(faceName)));
    // The faces map to installed fonts that hold every CP932 character: no fallback search.
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setFixedPitch(fixedPitch);
    font.setHintingPreference(QFont::PreferNoHinting);
    const int requested = std::max(1, std::abs(height));
    font.setPixelSize(requested);
    if (height > 0) {
        // A positive height is the whole cell; scale the em so that ascent + descent fit it.
        const int cell = std::max(1, QFontMetrics(font, &device).height());
        font.setPixelSize(std::max(
            1, static_cast<int>(std::lround(static_cast<double>(requested) * requested / cell))));
    }
    return font;
}

// Whether a text holds a character that drawText lays out apart (tabs, separators, controls).
bool HasControls(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
               c == QChar::ObjectReplacementCharacter;
    });
}

} // namespace

std::shared_ptr<QtCanvasFont> QtCanvasFont::For(const std::string& faceName, int32_t height,
                                                bool fixedPitch, const QPaintDevice& device) {
    thread_local std::unordered_map<std::string, std::shared_ptr<QtCanvasFont>> fonts;
    std::string key = faceName;
    key += '\0';
    key += std::to_string(height) + (fixedPitch ? "f" : "v") +
           std::to_string(device.logicalDpiX()) + "x" + std::to_string(device.logicalDpiY());
    const auto found = fonts.find(key);
    if (found != fonts.end()) {
        return found->second;
    }
    if (fonts.size() >= RememberedFonts) {
        fonts.clear();
    }
    auto font =
        std::make_shared<QtCanvasFont>(MakeFont(faceName, height, fixedPitch, device), device);
    fonts.emplace(std::move(key), font);
    return font;
}

QtCanvasFont::QtCanvasFont(const QFont& font, const QPaintDevice& device) : font_(font, &device) {
    const QFontMetrics metrics(font_);
    ascent_ = metrics.ascent();
    height_ = metrics.height();
}

QtCanvasFont::Text& QtCanvasFont::Remembered(const std::string& cp932) {
    const auto found = texts_.find(cp932);
    if (found != texts_.end()) {
        return found->second;
    }
    if (texts_.size() >= RememberedTexts) {
        texts_.clear();
    }
    return texts_[cp932];
}

int32_t QtCanvasFont::Width(const std::string& cp932) {
    Text& text = Remembered(cp932);
    if (text.Width < 0) {
        text.Width = QFontMetrics(font_).horizontalAdvance(TextToQString(cp932));
    }
    return text.Width;
}

const QList<QGlyphRun>* QtCanvasFont::GlyphRuns(const std::string& cp932) {
    Text& text = Remembered(cp932);
    if (!text.Shaped) {
        text.Shaped = true;
        text.Controls = HasControls(TextToQString(cp932));
        if (text.Controls) {
            return nullptr;
        }
        text.Runs = LayOut(cp932);
    }
    return text.Controls ? nullptr : &text.Runs;
}

QList<QGlyphRun> QtCanvasFont::LayOut(const std::string& cp932) const {
    // One unwrapped line, trailing spaces included, laid out as QPainter::drawText lays out a
    // text at a point.
    QTextLayout layout(TextToQString(cp932), font_);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    QList<QGlyphRun> runs;
    if (!line.isValid()) {
        return runs;
    }
    const qreal baseline = line.ascent();
    // The line's runs are its text items, one per script, as drawText draws them (the
    // layout's own glyphRuns() would join items of one font into one run).
    for (QGlyphRun run : line.glyphRuns()) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions) {
            position.ry() -= baseline;
        }
        run.setPositions(positions);
        runs.append(run);
    }
    return runs;
}
