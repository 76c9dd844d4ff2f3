#pragma once

#include "canvas.h"

namespace artgen {

// The glossy yellow smiling face at the left of the calculate button.
void drawSmileyEmblem(Canvas& canvas);

}  // namespace artgen
