/*
 * Paints a vertical gradient row by row over a design rectangle scaled up to canvas pixels.
 */
#include "tools/artgen/gradient.h"

namespace velmora::artgen {

void fill_vertical_gradient(Canvas& canvas, PixelRect design_area, const Rgb& top, const Rgb& bottom) {
    const PixelRect area = design_area.scaled(canvas.density());
    // A one-row area divides by 1 and so takes `top`. With five rows, the rows get t = 0, 0.25,
    // 0.5, 0.75 and 1.
    const int steps = area.height() > 1 ? area.height() - 1 : 1;
    for (int y = area.top; y <= area.bottom; ++y) {
        const Rgb colour = mix(top, bottom, static_cast<double>(y - area.top) / steps);
        for (int x = area.left; x <= area.right; ++x) canvas.at(x, y) = colour;
    }
}

}  // namespace velmora::artgen
