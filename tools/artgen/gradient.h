#pragma once

#include "tools/artgen/canvas.h"

namespace velmora::artgen {

// Fills `area` with a vertical gradient: `top` on its first row, `bottom` on its last.
void fill_vertical_gradient(Canvas& canvas, PixelRect area, const Rgb& top, const Rgb& bottom);

}  // namespace velmora::artgen
