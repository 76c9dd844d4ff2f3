#pragma once

#include <array>

#include "tools/artgen/icon_image.h"

namespace velmora::artgen {

// The application icon's three renderings of the wall clock: black and white,
// black/red/white, and shaded with a bevelled band and a drop shadow.
std::array<IconImage, 3> draw_app_icon();

}  // namespace velmora::artgen
