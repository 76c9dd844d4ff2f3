#include "tools/artgen/background.h"

#include <cmath>
#include <numbers>

#include "tools/artgen/shapes.h"

namespace velmora::artgen {
namespace {

constexpr Rgb red_orange = hex_colour(0xFF3629);
constexpr Rgb salmon = hex_colour(0xFF8E6C);
constexpr Rgb peach = hex_colour(0xFFD0A0);
constexpr Rgb cream = hex_colour(0xFFF8BE);
constexpr Rgb arc_light = hex_colour(0xFFF4D0);

constexpr double gradient_end = 150.0;
constexpr double glow_x = 379.0;
constexpr double glow_y = 250.0;
constexpr double glow_radius = 120.0;
// The peach wash reaches further than the glow but not up to the top rows.
constexpr double peach_inner = 110.0;
constexpr double peach_outer = 250.0;
constexpr double ring_spacing = 13.0;
constexpr double ring_strength = 0.22;
// The rings start a little way out, leaving the brightest point plain.
constexpr double ring_start = 30.0;

// The arc of light is part of a circle through (130, 0), the point where it leaves the top edge.
constexpr double arc_centre_x = 430.0;
constexpr double arc_centre_y = -40.0;
constexpr double arc_start_x = 130.0;
constexpr double arc_end_angle = 72.0 * std::numbers::pi / 180.0;
constexpr double arc_spread = 7.0;
constexpr double arc_strength = 0.3;

Rgb left_gradient(double x) { return mix(red_orange, salmon, std::fmin(x / gradient_end, 1.0)); }

double distance_to_glow(double x, double y) { return std::hypot(x - glow_x, y - glow_y); }

// Rings that wind outwards like a spiral: the phase grows with the distance and the angle.
double ring_modulation(double x, double y) {
    const double angle = std::atan2(y - glow_y, x - glow_x);
    const double distance = distance_to_glow(x, y);
    const double phase = distance / ring_spacing + angle / (2.0 * std::numbers::pi);
    const double strength = ring_strength * smooth_step(0.0, ring_start, distance);
    return 1.0 - strength * (0.5 + 0.5 * std::cos(2.0 * std::numbers::pi * phase));
}

double glow_weight(double x, double y) {
    const double weight = 1.0 - smooth_step(0.0, glow_radius, distance_to_glow(x, y));
    return weight * ring_modulation(x, y);
}

double peach_weight(double x, double y) { return 1.0 - smooth_step(peach_inner, peach_outer, distance_to_glow(x, y)); }

// Light along the arc, fading in below the top edge and out as it enters the rings.
double arc_weight(double x, double y) {
    const double radius = std::hypot(arc_start_x - arc_centre_x, arc_centre_y);
    const double start_angle = std::atan2(-arc_centre_y, arc_centre_x - arc_start_x);
    const double angle = std::atan2(y - arc_centre_y, arc_centre_x - x);
    if (angle < start_angle || angle > arc_end_angle) return 0.0;
    const double along = (angle - start_angle) / (arc_end_angle - start_angle);
    const double across = (std::hypot(x - arc_centre_x, y - arc_centre_y) - radius) / arc_spread;
    const double fade = smooth_step(0.0, 0.12, along) * (1.0 - smooth_step(0.7, 1.0, along));
    return arc_strength * fade * std::exp(-0.5 * across * across);
}

Rgb background_at(double x, double y) {
    Rgb colour = mix(left_gradient(x), peach, peach_weight(x, y));
    colour = mix(colour, cream, glow_weight(x, y));
    return mix(colour, arc_light, arc_weight(x, y));
}

}  // namespace

Canvas draw_background(int density) {
    Canvas canvas = Canvas::for_density(background_width, background_height, density);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            canvas.at(x, y) = background_at((x + 0.5) / density, (y + 0.5) / density);
    return canvas;
}

}  // namespace velmora::artgen
