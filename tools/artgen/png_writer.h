#pragma once

#include <cstdint>
#include <vector>

#include "tools/artgen/canvas.h"
#include "tools/artgen/vector_raster.h"

namespace velmora::artgen {

// Encodes an 8-bit RGBA PNG with nothing but the picture in it (no time, no text), so that the
// same picture always gives the same bytes. Throws std::runtime_error with libpng's reason.
std::vector<std::uint8_t> encode_png(const RgbaImage& image);

// A picture with a transparent margin: opaque inside `opaque`, fully transparent (and black, so
// that any reader may take it as premultiplied) outside it.
RgbaImage rgba_of(const Canvas& canvas, PixelRect opaque);

}  // namespace velmora::artgen
