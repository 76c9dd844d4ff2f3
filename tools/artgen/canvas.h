#pragma once

#include <cstddef>
#include <vector>

#include "tools/artgen/colour.h"
#include "tools/artgen/pixel_rect.h"

namespace velmora::artgen {

// A floating-point RGB picture that everything is drawn into before it is
// rounded and stored in its file format.
class Canvas {
public:
    Canvas(int width, int height, const Rgb& fill = {});
    // A canvas for a picture designed `design_width` x `design_height` pixels, drawn at `density`
    // pixels for each pixel of the design: the same picture on a finer grid for denser screens.
    static Canvas for_density(int design_width, int design_height, int density);

    int width() const { return width_; }
    int height() const { return height_; }
    PixelRect bounds() const { return {0, 0, width_ - 1, height_ - 1}; }
    // How many pixels of this canvas stand for one pixel of the design, across and down.
    int density() const { return density_; }

    Rgb& at(int x, int y) { return pixels_[index(x, y)]; }
    const Rgb& at(int x, int y) const { return pixels_[index(x, y)]; }

    // Lays `colour` over the pixel with the given opacity (0 keeps the pixel, 1 replaces it).
    void blend(int x, int y, const Rgb& colour, double opacity);

private:
    std::size_t index(int x, int y) const;

    int width_;
    int height_;
    int density_ = 1;
    std::vector<Rgb> pixels_;
};

}  // namespace velmora::artgen
