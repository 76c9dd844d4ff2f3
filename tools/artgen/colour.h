#pragma once

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdint>

namespace velmora::artgen {

// A colour while drawing: channels on the 0..255 scale, kept fractional so that
// gradients and antialiasing lose nothing until the final rounding.
struct Rgb {
    double r{};
    double g{};
    double b{};
};

// A colour as stored in a file: one byte per primary.
struct Rgb8 {
    std::uint8_t r{};
    std::uint8_t g{};
    std::uint8_t b{};

    friend auto operator<=>(const Rgb8&, const Rgb8&) = default;
};

constexpr Rgb hex_colour(std::uint32_t rgb) {
    return {static_cast<double>((rgb >> 16) & 0xFFU), static_cast<double>((rgb >> 8) & 0xFFU),
            static_cast<double>(rgb & 0xFFU)};
}

// Linear blend: t = 0 gives `from`, t = 1 gives `to`.
constexpr Rgb mix(const Rgb& from, const Rgb& to, double t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t};
}

inline std::uint8_t to_byte(double channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0, 255.0)));
}

inline Rgb8 to_rgb8(const Rgb& colour) { return {to_byte(colour.r), to_byte(colour.g), to_byte(colour.b)}; }

constexpr Rgb to_rgb(Rgb8 colour) { return {double(colour.r), double(colour.g), double(colour.b)}; }

}  // namespace velmora::artgen
