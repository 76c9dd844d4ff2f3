#pragma once

#include "colour.h"

#include <array>
#include <cstdint>
#include <vector>

namespace artgen {

inline constexpr int iconSize = 32;

// One image of an icon file: palette indices and a transparency mask, both top
// row first, plus what the icon directory says about it.
struct IconImage {
    int bitsPerPixel{};          // 1 or 4
    int directoryColourCount{};  // the colour count the directory entry announces
    std::vector<Rgb8> palette;   // 2 or 16 entries
    std::array<std::uint8_t, iconSize * iconSize> indices{};
    std::array<bool, iconSize * iconSize> transparent{};
};

}  // namespace artgen
