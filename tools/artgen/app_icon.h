#pragma once

#include "icon_image.h"

#include <array>

namespace artgen {

// The application icon's three renderings of the wall clock: black and white,
// black/red/white, and shaded with a bevelled band and a drop shadow.
std::array<IconImage, 3> drawAppIcon();

}  // namespace artgen
