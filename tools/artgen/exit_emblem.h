#pragma once

#include "tools/artgen/canvas.h"
#include "tools/artgen/pixel_rect.h"

namespace velmora::artgen {

// Where the emblem stands on the exit button, on the design's grid.
inline constexpr PixelRect exit_emblem_area{26, 30, 56, 61};

// The glossy red disc with a white diagonal cross at the left of the exit button.
void draw_exit_emblem(Canvas& canvas);

}  // namespace velmora::artgen
