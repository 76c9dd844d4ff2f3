#pragma once

#include <algorithm>
#include <cmath>

// Contrast as the web's accessibility guidelines define it, from sRGB channels of 0 to 255.
namespace velmora::contrast {

inline double relative_luminance(int red, int green, int blue) {
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

// From 1 (the same luminance) to 21 (black on white), whichever of the two is lighter.
inline double ratio(double luminance, double other) {
    return (std::max(luminance, other) + 0.05) / (std::min(luminance, other) + 0.05);
}

// What the guidelines ask of text at their strictest level.
inline constexpr double enhanced_minimum = 7.0;

struct TextContrast {
    int ink_pixels = 0;  // how many pixels the text changes
    double ratio = 0;
};

// The contrast of a text with what stands behind it, from two pictures of one area, with the text
// and without it. Where they differ is the text; its colour is that of the pixel that stands out
// most from what lies behind it, the core of a stroke; what stands behind the text is the mean of
// the picture without it. Each picture is read as the luminance at (x, y).
template <class WithText, class WithoutText, class Differs>
TextContrast text_contrast(int width, int height, WithText with, WithoutText without, Differs differs) {
    TextContrast result;
    double ink = 0;
    double strongest = 0;
    double background = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double behind = without(x, y);
            background += behind;
            if (!differs(x, y)) continue;
            ++result.ink_pixels;
            const double here = with(x, y);
            if (ratio(here, behind) > strongest) {
                strongest = ratio(here, behind);
                ink = here;
            }
        }
    result.ratio = ratio(ink, background / (width * height));
    return result;
}

}  // namespace velmora::contrast
