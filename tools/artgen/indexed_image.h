#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/artgen/colour.h"

namespace velmora::artgen {

// Colour-table entry reserved for see-through pixels; it is white and never
// used by a visible pixel.
inline constexpr std::uint8_t transparent_index = 255;

// A picture of palette indices with its 256-entry colour table, as a button picture is stored.
struct IndexedImage {
    int width{};
    int height{};
    std::array<Rgb8, 256> palette{};
    std::vector<std::uint8_t> indices;  // row by row from the top
};

}  // namespace velmora::artgen
