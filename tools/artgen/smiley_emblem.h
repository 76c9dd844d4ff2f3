#pragma once

#include "tools/artgen/canvas.h"

namespace velmora::artgen {

// The glossy yellow smiling face at the left of the calculate button.
void draw_smiley_emblem(Canvas& canvas);

}  // namespace velmora::artgen
