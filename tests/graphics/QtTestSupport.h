#pragma once

#include "graphics/HeadlessApplication.h"

class QImage;
class QRect;

// Pixels of `image` inside `area` that are not white.
int CountInkPixels(const QImage& image, const QRect& area);
