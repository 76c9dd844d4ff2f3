/*
 * Fills the face inside the bevel with a vertical gradient, then draws the bevel round it over the
 * same design-grid button.
 */
#include "tools/artgen/button_body.h"

#include "tools/artgen/gradient.h"

namespace velmora::artgen {

void draw_button_body(Canvas& canvas, PixelRect button, const FaceShade& face, const BevelShades& bevel) {
    fill_vertical_gradient(canvas, button.inset(bevel_width), face.top, face.bottom);
    draw_bevel(canvas, button, bevel);
}

}  // namespace velmora::artgen
