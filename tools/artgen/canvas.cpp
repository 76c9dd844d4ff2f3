/*
 * Stores the canvas as one row-major vector of floating-point pixels, either filled with one
 * colour or sized from a design by a density factor. Every pixel read, write and blend goes
 * through index(), which throws for coordinates outside bounds().
 */
#include "tools/artgen/canvas.h"

#include <stdexcept>

namespace velmora::artgen {

Canvas::Canvas(int width, int height, const Rgb& fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("canvas size must be positive");
}

Canvas Canvas::for_density(int design_width, int design_height, int density) {
    Canvas canvas(design_width * density, design_height * density);
    // The constructor always leaves density at 1, so the factor is set here afterwards.
    canvas.density_ = density;
    return canvas;
}

void Canvas::blend(int x, int y, const Rgb& colour, double opacity) {
    Rgb& pixel = at(x, y);
    pixel = mix(pixel, colour, opacity);
}

std::size_t Canvas::index(int x, int y) const {
    if (!bounds().contains(x, y)) throw std::out_of_range("pixel outside the canvas");
    // Row-major order: pixel (3, 2) of a 10-wide canvas sits at 2 * 10 + 3 = 23.
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
}

}  // namespace velmora::artgen
