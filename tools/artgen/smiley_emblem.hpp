#pragma once

#include "canvas.hpp"

namespace artgen {

// The glossy yellow smiling face at the left of the calculate button.
void drawSmileyEmblem(Canvas& canvas);

}  // namespace artgen
