#pragma once

#include <cstdint>
#include <vector>

#include "tools/artgen/vector_shape.h"

namespace velmora::artgen {

// A picture with an alpha channel: red, green, blue and alpha bytes per pixel, top row first,
// colours not multiplied by alpha.
struct RgbaImage {
    int width{};
    int height{};
    std::vector<std::uint8_t> bytes;
};

// Paints the drawing's shapes in order, each edge smoothed by the share of the pixel it covers.
RgbaImage rasterise(const VectorDrawing& drawing);

}  // namespace velmora::artgen
