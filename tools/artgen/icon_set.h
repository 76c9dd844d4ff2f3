#pragma once

#include <array>

#include "tools/artgen/vector_shape.h"

namespace velmora::artgen {

// The sizes of the icon theme's fixed-size folders that desktops ask for.
inline constexpr std::array icon_set_sizes{16, 22, 24, 32, 48, 64, 128, 256};

// The size whose drawing the scalable icon carries: the largest, whose lines are the clock's
// true proportions rather than widened to whole pixels.
inline constexpr int scalable_icon_size = 256;

// The wall clock of the application icon, shaded, drawn for a square of `size` pixels: its lines
// stay whole pixels, one at the smallest sizes and growing with the size.
VectorDrawing draw_icon_clock(int size);

}  // namespace velmora::artgen
