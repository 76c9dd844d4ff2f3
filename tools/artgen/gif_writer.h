#pragma once

#include <cstdint>
#include <vector>

#include "tools/artgen/indexed_image.h"

namespace velmora::artgen {

// Encodes a single-frame GIF89a: global 256-entry table, one graphic control
// extension making `transparent_index` see-through, one full-size image.
std::vector<std::uint8_t> encode_gif(const IndexedImage& image);

}  // namespace velmora::artgen
