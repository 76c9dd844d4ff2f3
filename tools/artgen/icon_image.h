#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/artgen/colour.h"

namespace velmora::artgen {

inline constexpr int icon_size = 32;
inline constexpr std::size_t icon_pixel_count = std::size_t{icon_size} * icon_size;

// Where pixel (x, y) lies in an icon's row-by-row arrays, top row first.
constexpr std::size_t icon_pixel(int x, int y) {
    return static_cast<std::size_t>(y) * icon_size + static_cast<std::size_t>(x);
}

// One image of an icon file: palette indices and a transparency mask, both top
// row first, plus what the icon directory says about it.
struct IconImage {
    int bits_per_pixel{};          // 1 or 4
    int directory_colour_count{};  // the colour count the directory entry announces
    std::vector<Rgb8> palette;     // 2 or 16 entries
    std::array<std::uint8_t, icon_pixel_count> indices{};
    std::array<bool, icon_pixel_count> transparent{};
};

}  // namespace velmora::artgen
