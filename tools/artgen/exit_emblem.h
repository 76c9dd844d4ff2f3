#pragma once

#include "canvas.h"

namespace artgen {

// The glossy red disc with a white diagonal cross at the left of the exit button.
void drawExitEmblem(Canvas& canvas);

}  // namespace artgen
