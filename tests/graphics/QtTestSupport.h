#pragma once

class QImage;
class QRect;

// Makes sure one QGuiApplication exists (offscreen unless a platform is set) with the face
// substitutions installed.
void EnsureGuiApplication();

// Pixels of `image` inside `area` that are not white.
int CountInkPixels(const QImage& image, const QRect& area);
