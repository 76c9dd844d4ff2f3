#pragma once

#include "tools/artgen/canvas.h"

namespace velmora::artgen {

// Fills `design_area` with a vertical gradient: `top` on its first row of canvas pixels, `bottom` on its last.
void fill_vertical_gradient(Canvas& canvas, PixelRect design_area, const Rgb& top, const Rgb& bottom);

}  // namespace velmora::artgen
