#pragma once

#include "tools/artgen/bevel.h"

namespace velmora::artgen {

// The face of a button: a vertical gradient inside the bevel.
struct FaceShade {
    Rgb top;
    Rgb bottom;
};

// Draws the bevel round `button` and fills the face inside it.
void draw_button_body(Canvas& canvas, PixelRect button, const FaceShade& face, const BevelShades& bevel);

}  // namespace velmora::artgen
