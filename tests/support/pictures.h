#pragma once

#include <QImage>

// Pixels that differ in any channel between two images of one size, or -1 if the sizes differ.
inline long differing_pixels(const QImage& shown, const QImage& expected) {
    if (shown.size() != expected.size()) return -1;
    const QImage a = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    long differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}
