/*
 * Redraws the main window's pictures only as far as their data changed. Each picture class packs
 * what its drawing depends on into two byte strings, one for the ground and one for the marks, and
 * hands them to the shared layer logic with a painting callback. That logic compares the strings
 * with those of the last drawing, renews the kept ground if needed, and paints the marks on a
 * copy. Data that a drawing starts to use must also enter its key, or the picture goes stale.
 */
#include "graphics/ScreenPictures.h"

#include "graphics/QtCanvas.h"
#include "scoring/ScoreSheet.h"

#include <QPainter>

namespace {

void PaintParts(QImage& image, const LayeredPicture::PartsPainter& paint, GraphParts parts) {
    QPainter painter(&image);
    QtCanvas canvas(painter);
    paint(canvas, parts);
}

// Copies the object's memory, so it suits plain numbers; a std::string would contribute its
// internals instead of its characters.
template <typename Value> void AppendBytes(std::string& key, const Value& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The length goes first so that neighbouring texts cannot run together: "ab", "c" and "a", "bc"
// get different keys.
void AppendText(std::string& key, const std::string& text) {
    AppendBytes(key, text.size());
    key += text;
}

std::string RectangleKey(const GraphContext& context) {
    std::string key;
    for (const int32_t edge : {context.Left, context.Top, context.Right, context.Bottom}) {
        AppendBytes(key, edge);
    }
    return key;
}

} // namespace

bool LayeredPicture::Draw(QImage& picture, const std::string& groundKey,
                          const std::string& marksKey, const PartsPainter& paint) {
    const bool groundStale = !drawn_ || groundKey != groundKey_ ||
                             ground_.size() != picture.size() ||
                             ground_.format() != picture.format();
    if (!groundStale && marksKey == marksKey_) {
        return false;
    }
    if (groundStale) {
        ground_ = QImage(picture.size(), picture.format());
        ground_.setDevicePixelRatio(picture.devicePixelRatio());
        ground_.fill(Qt::white);
        PaintParts(ground_, paint, GraphParts::Ground);
        groundKey_ = groundKey;
    }
    picture = ground_; // shared until the marks are painted on it
    PaintParts(picture, paint, GraphParts::Marks);
    marksKey_ = marksKey;
    drawn_ = true;
    return true;
}

bool ProfilePicture::Draw(QImage& picture, const GraphContext& context) {
    std::string marks;
    for (const int32_t score : context.Scores) {
        AppendBytes(marks, score);
    }
    return layers_.Draw(picture, RectangleKey(context), marks,
                        [&context](Canvas& canvas, GraphParts parts) {
                            DrawAptitudeProfile(canvas, context, parts);
                        });
}

bool GroupTablePicture::Draw(QImage& picture, const GraphContext& context,
                             const ScoreSheet& sheet) {
    // The rectangle part has a fixed length, so joining the two parts stays unambiguous.
    const std::string ground = RectangleKey(context) + GroupTableGroundKey(sheet);
    std::string marks;
    for (size_t a = 0; a < AptitudeCount; ++a) {
        AppendBytes(marks, sheet.AptLevel[a]);
        AppendBytes(marks, sheet.AdjLevel[a]);
    }
    for (const std::string& letter : sheet.LevelLetter) {
        AppendText(marks, letter);
    }
    return layers_.Draw(picture, ground, marks, [&](Canvas& canvas, GraphParts parts) {
        DrawGroupMatchTable(canvas, context, sheet, parts);
    });
}
