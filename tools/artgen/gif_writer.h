#pragma once

#include "indexed_image.h"

#include <cstdint>
#include <vector>

namespace artgen {

// Encodes a single-frame GIF89a: global 256-entry table, one graphic control
// extension making `transparentIndex` see-through, one full-size image.
std::vector<std::uint8_t> encodeGif(const IndexedImage& image);

}  // namespace artgen
