#include "background.h"

#include "shapes.h"

#include <cmath>
#include <numbers>

namespace artgen {
namespace {

constexpr Rgb redOrange = hexColour(0xFF3629);
constexpr Rgb salmon = hexColour(0xFF8E6C);
constexpr Rgb peach = hexColour(0xFFD0A0);
constexpr Rgb cream = hexColour(0xFFF8BE);
constexpr Rgb arcLight = hexColour(0xFFF4D0);

constexpr double gradientEnd = 150.0;
constexpr double glowX = 379.0;
constexpr double glowY = 250.0;
constexpr double glowRadius = 120.0;
// The peach wash reaches further than the glow but not up to the top rows.
constexpr double peachInner = 110.0;
constexpr double peachOuter = 250.0;
constexpr double ringSpacing = 13.0;
constexpr double ringStrength = 0.22;
// The rings start a little way out, leaving the brightest point plain.
constexpr double ringStart = 30.0;

// The arc of light is part of a circle through (130, 0), the point where it leaves the top edge.
constexpr double arcCentreX = 430.0;
constexpr double arcCentreY = -40.0;
constexpr double arcStartX = 130.0;
constexpr double arcEndAngle = 72.0 * std::numbers::pi / 180.0;
constexpr double arcSpread = 7.0;
constexpr double arcStrength = 0.3;

Rgb leftGradient(double x) { return mix(redOrange, salmon, std::fmin(x / gradientEnd, 1.0)); }

double distanceToGlow(double x, double y) { return std::hypot(x - glowX, y - glowY); }

// Rings that wind outwards like a spiral: the phase grows with the distance and the angle.
double ringModulation(double x, double y) {
    const double angle = std::atan2(y - glowY, x - glowX);
    const double distance = distanceToGlow(x, y);
    const double phase = distance / ringSpacing + angle / (2.0 * std::numbers::pi);
    const double strength = ringStrength * smoothStep(0.0, ringStart, distance);
    return 1.0 - strength * (0.5 + 0.5 * std::cos(2.0 * std::numbers::pi * phase));
}

double glowWeight(double x, double y) {
    const double weight = 1.0 - smoothStep(0.0, glowRadius, distanceToGlow(x, y));
    return weight * ringModulation(x, y);
}

double peachWeight(double x, double y) { return 1.0 - smoothStep(peachInner, peachOuter, distanceToGlow(x, y)); }

// Light along the arc, fading in below the top edge and out as it enters the rings.
double arcWeight(double x, double y) {
    const double radius = std::hypot(arcStartX - arcCentreX, arcCentreY);
    const double startAngle = std::atan2(-arcCentreY, arcCentreX - arcStartX);
    const double angle = std::atan2(y - arcCentreY, arcCentreX - x);
    if (angle < startAngle || angle > arcEndAngle) {
        return 0.0;
    }
    const double along = (angle - startAngle) / (arcEndAngle - startAngle);
    const double across = (std::hypot(x - arcCentreX, y - arcCentreY) - radius) / arcSpread;
    const double fade = smoothStep(0.0, 0.12, along) * (1.0 - smoothStep(0.7, 1.0, along));
    return arcStrength * fade * std::exp(-0.5 * across * across);
}

Rgb backgroundAt(double x, double y) {
    Rgb colour = mix(leftGradient(x), peach, peachWeight(x, y));
    colour = mix(colour, cream, glowWeight(x, y));
    return mix(colour, arcLight, arcWeight(x, y));
}

}  // namespace

Canvas drawBackground() {
    Canvas canvas(backgroundWidth, backgroundHeight);
    for (int y = 0; y < backgroundHeight; ++y) {
        for (int x = 0; x < backgroundWidth; ++x) {
            canvas.at(x, y) = backgroundAt(x + 0.5, y + 0.5);
        }
    }
    return canvas;
}

}  // namespace artgen
