#pragma once

#include "tools/artgen/canvas.h"

namespace velmora::artgen {

// The glossy red disc with a white diagonal cross at the left of the exit button.
void draw_exit_emblem(Canvas& canvas);

}  // namespace velmora::artgen
