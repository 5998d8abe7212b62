#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

class QPaintDevice;

// A canvas font made for one paint device's resolution, with its metrics and a memory of the
// texts measured and shaped in it. The drawing routines draw the same few hundred texts page
// after page: each is converted, measured and shaped once per font, then only drawn.
class QtCanvasFont {
public:
    // The font of a face name (CP932), a canvas height (negative: em; positive: whole cell) and
    // pitch, for `device`. Fonts are kept per thread and shared by every canvas of the thread.
    static std::shared_ptr<QtCanvasFont> For(const std::string& faceName, int32_t height,
                                             bool fixedPitch, const QPaintDevice& device);

    // `font` resolved for `device`'s resolution; the device need not outlive the font.
    QtCanvasFont(const QFont& font, const QPaintDevice& device);

    const QFont& Font() const { return font_; }
    int32_t Ascent() const { return ascent_; }
    int32_t Height() const { return height_; }

    // The advance of a CP932 text, in whole pixels as QFontMetrics gives it.
    int32_t Width(const std::string& cp932);
    // The glyph runs QPainter::drawText would draw for a CP932 text, placed with the baseline
    // at y = 0 and the text starting at x = 0; nullptr for a text with tabs or other controls,
    // which drawText lays out itself.
    const QList<QGlyphRun>* GlyphRuns(const std::string& cp932);
    // The glyph runs of one unwrapped line of a CP932 text laid out by QTextLayout, placed as
    // GlyphRuns places them, tabs and other controls included (a tab is a gap to the next tab
    // stop, as drawText leaves it). Not remembered.
    QList<QGlyphRun> LayOut(const std::string& cp932) const;

private:
    struct Text {
        int32_t Width = -1;
        bool Shaped = false;
        bool Controls = false;
        QList<QGlyphRun> Runs;
    };
    Text& Remembered(const std::string& cp932);

    QFont font_;
    int32_t ascent_;
    int32_t height_;
    std::unordered_map<std::string, Text> texts_;
};
