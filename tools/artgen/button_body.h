#pragma once

#include "bevel.h"

namespace artgen {

// The face of a button: a vertical gradient inside the bevel.
struct FaceShade {
    Rgb top;
    Rgb bottom;
};

// Draws the bevel round `button` and fills the face inside it.
void drawButtonBody(Canvas& canvas, PixelRect button, const FaceShade& face, const BevelShades& bevel);

}  // namespace artgen
