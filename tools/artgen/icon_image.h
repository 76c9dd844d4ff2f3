#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/artgen/colour.h"

namespace velmora::artgen {

inline constexpr int icon_size = 32;

// One image of an icon file: palette indices and a transparency mask, both top
// row first, plus what the icon directory says about it.
struct IconImage {
    int bits_per_pixel{};          // 1 or 4
    int directory_colour_count{};  // the colour count the directory entry announces
    std::vector<Rgb8> palette;     // 2 or 16 entries
    std::array<std::uint8_t, icon_size * icon_size> indices{};
    std::array<bool, icon_size * icon_size> transparent{};
};

}  // namespace velmora::artgen
