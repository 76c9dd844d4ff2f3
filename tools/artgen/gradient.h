#pragma once

#include "canvas.h"

namespace artgen {

// Fills `area` with a vertical gradient: `top` on its first row, `bottom` on its last.
void fillVerticalGradient(Canvas& canvas, PixelRect area, Rgb top, Rgb bottom);

}  // namespace artgen
