#pragma once

#include "tools/artgen/canvas.h"

namespace velmora::artgen {

inline constexpr int background_width = 500;
inline constexpr int background_height = 350;

// The form's background: warm abstract light, red-orange at the left, a pale
// glow at the lower right. Drawn at `density` canvas pixels for each pixel of the design.
Canvas draw_background(int density);

}  // namespace velmora::artgen
