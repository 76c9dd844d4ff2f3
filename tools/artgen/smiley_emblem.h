#pragma once

#include "tools/artgen/canvas.h"
#include "tools/artgen/pixel_rect.h"

namespace velmora::artgen {

// Where the emblem stands on the calculate button, on the design's grid.
inline constexpr PixelRect smiley_emblem_area{13, 30, 46, 62};

// The glossy yellow smiling face at the left of the calculate button.
void draw_smiley_emblem(Canvas& canvas);

}  // namespace velmora::artgen
