#pragma once

#include <cstdint>
#include <vector>

#include "tools/artgen/canvas.h"

namespace velmora::artgen {

// Encodes a PNG with 8-bit red, green, blue and alpha: opaque inside `opaque`, fully transparent
// (and black, so that any reader may take it as premultiplied) outside it. It holds no time or
// text, so the same picture always gives the same bytes.
std::vector<std::uint8_t> encode_png(const Canvas& canvas, PixelRect opaque);

}  // namespace velmora::artgen
