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

}  // namespace velmora::contrast
