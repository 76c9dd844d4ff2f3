#include "button_body.h"

#include "gradient.h"

namespace artgen {

void drawButtonBody(Canvas& canvas, PixelRect button, const FaceShade& face, const BevelShades& bevel) {
    fillVerticalGradient(canvas, button.inset(bevelWidth), face.top, face.bottom);
    drawBevel(canvas, button, bevel);
}

}  // namespace artgen
