/*
 * Measures how much was drawn in part of an image, by counting its non-white pixels.
 */
#include "QtTestSupport.h"

#include <QImage>
#include <QRect>

int CountInkPixels(const QImage& image, const QRect& area) {
    int ink = 0;
    // Clipping first keeps pixel() within the image.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            ink += (image.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu ? 1 : 0;
        }
    }
    return ink;
}
