#include "shell/controls/LevelStrip.h"

#include "graphics/QtBoundary.h"
#include "scoring/ScoreSheet.h"

#include <QImage>
#include <QPainter>

namespace {

constexpr int ColumnWidth = 32;
constexpr int UpperCLevel = 2;
constexpr int RowHeight = 12; // the height of the window font

// A letter with its top-left at (x, y) on a white ground, circled in the same colour when
// `circled`: the circle fills the 12-pixel box from (x - 1, y - 1) to (x + 10, y + 10).
void DrawLevelLetter(QPainter& painter, int x, int y, const std::string& letter, bool circled,
                     const QColor& color) {
    const QFontMetrics metrics(painter.font());
    const QString text = TextToQString(letter);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    painter.setPen(color);
    painter.drawText(x, y + metrics.ascent(), text);
    if (circled) {
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRect(x - 1, y - 1, RowHeight - 1, RowHeight - 1));
    }
}

} // namespace

void DrawLevelStrip(QImage& picture, const ScoreSheet& sheet, const QFont& font) {
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), Qt::white);
    painter.setFont(font);
    for (size_t i = 0; i < AptitudeCount; ++i) {
        const int x = ColumnWidth * static_cast<int>(i) + 12;
        const int32_t aptLevel = sheet.AptLevel[i];
        const int32_t adjLevel = sheet.AdjLevel[i];
        DrawLevelLetter(painter, x, 1, sheet.LetterOf(aptLevel), aptLevel == UpperCLevel, Qt::red);
        DrawLevelLetter(painter, x, 1 + RowHeight, sheet.LetterOf(adjLevel),
                        adjLevel == UpperCLevel, Qt::blue);
    }
}
