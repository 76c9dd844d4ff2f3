#pragma once

#include "canvas.h"
#include "indexed_image.h"

#include <optional>

namespace artgen {

// A drawn button picture before it is stored: the canvas, the button rectangle
// (everything outside it is transparent) and, where the pressed and released
// looks differ inside the face, the area of that difference.
struct ButtonPicture {
    Canvas canvas;
    PixelRect button;
    std::optional<PixelRect> changingArea;
};

// Quantises the picture into a 255-colour table plus the transparent entry.
// The bevel and the changing area get colour-table entries of their own, so
// that the rest of the face is stored identically in the pressed and released
// pictures of one button.
IndexedImage toIndexedImage(const ButtonPicture& picture);

}  // namespace artgen
