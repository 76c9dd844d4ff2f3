#pragma once

#include <string>

#include "tools/artgen/vector_shape.h"

namespace velmora::artgen {

// Writes the drawing as a scalable SVG picture whose coordinates are the drawing's own pixels.
std::string encode_svg(const VectorDrawing& drawing);

}  // namespace velmora::artgen
