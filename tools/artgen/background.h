#pragma once

#include "canvas.h"

namespace artgen {

inline constexpr int backgroundWidth = 500;
inline constexpr int backgroundHeight = 350;

// The form's background: warm abstract light, red-orange at the left, a pale
// glow at the lower right.
Canvas drawBackground();

}  // namespace artgen
