#pragma once

#include "tools/artgen/canvas.h"

namespace velmora::artgen {

// Fills `area` with a vertical gradient: `top` on its first row, `bottom` on its last.
void fill_vertical_gradient(Canvas& canvas, PixelRect area, Rgb top, Rgb bottom);

}  // namespace velmora::artgen
