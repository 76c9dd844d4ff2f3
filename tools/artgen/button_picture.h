#pragma once

#include <optional>

#include "tools/artgen/canvas.h"
#include "tools/artgen/indexed_image.h"

namespace velmora::artgen {

// A drawn button picture before it is stored: the canvas, the button rectangle
// (everything outside it is transparent) and, where the pressed and released
// looks differ inside the face, the area of that difference; both areas on the design's grid.
struct ButtonPicture {
    Canvas canvas;
    PixelRect button;
    std::optional<PixelRect> changing_area;
};

// Quantises the picture into a 255-colour table plus the transparent entry.
// The bevel and the changing area get colour-table entries of their own, so
// that the rest of the face is stored identically in the pressed and released
// pictures of one button.
IndexedImage to_indexed_image(const ButtonPicture& picture);

}  // namespace velmora::artgen
