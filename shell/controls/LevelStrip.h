#pragma once

#include <QFont>

class QImage;
struct ScoreSheet;

// Draws the level strip on `picture` (289 x 24): blank white, then for each aptitude i at
// x = 32i + 12 the letter of its aptitude level in red on the upper row and that of its
// adjusted level in blue on the lower row, each circled when it is the upper Ｃ (index 2).
void DrawLevelStrip(QImage& picture, const ScoreSheet& sheet, const QFont& font);
