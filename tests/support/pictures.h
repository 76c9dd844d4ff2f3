#pragma once

#include <QImage>
#include <QString>
#include <cstdlib>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/support/contrast.h"

// Pictures as the tests compare them: the art files as Qt's own readers decode them, and counts of
// the pixels where two pictures differ.

// How light a pixel looks, from 0 for black to 1 for white.
inline double luminance(QRgb pixel) {
    return velmora::contrast::relative_luminance(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// Whether two colours differ by at most the tolerance in every channel, alpha included.
inline bool channels_within(QRgb a, QRgb b, int tolerance) {
    return std::abs(qAlpha(a) - qAlpha(b)) <= tolerance && std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Pixels that differ by more than the tolerance in any channel between two images of one size, or -1
// if the sizes differ.
inline long differing_pixels(const QImage& shown, const QImage& expected, int tolerance = 0) {
    if (shown.size() != expected.size()) return -1;
    const QImage a = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    long differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differing += !channels_within(a.pixel(x, y), b.pixel(x, y), tolerance);
    return differing;
}

#ifdef ART_DIR
// A file of window/art ("background.jpg", "de/exit-up.gif") as Qt's reader decodes it, premultiplied,
// at the density it was drawn for.
inline QImage art(std::string_view file, double density = 1.0) {
    const QString name = QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
    QImage image(QStringLiteral(ART_DIR "/") + name);
    EXPECT_FALSE(image.isNull()) << "Qt cannot read " << file;
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(density);
    return image;
}
#endif
