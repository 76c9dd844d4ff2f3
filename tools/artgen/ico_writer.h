#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tools/artgen/icon_image.h"

namespace velmora::artgen {

// Writes an icon file: the icon directory, then for each image a bottom-up
// device-independent bitmap (header, palette, colour bits) followed by its
// 1-bit AND mask, which marks the transparent pixels.
std::vector<std::uint8_t> encode_ico(std::span<const IconImage> images);

}  // namespace velmora::artgen
