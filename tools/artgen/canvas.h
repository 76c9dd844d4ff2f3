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

    int width() const { return width_; }
    int height() const { return height_; }
    PixelRect bounds() const { return {0, 0, width_ - 1, height_ - 1}; }

    Rgb& at(int x, int y) { return pixels_[index(x, y)]; }
    const Rgb& at(int x, int y) const { return pixels_[index(x, y)]; }

    // Lays `colour` over the pixel with the given opacity (0 keeps the pixel, 1 replaces it).
    void blend(int x, int y, const Rgb& colour, double opacity);

private:
    std::size_t index(int x, int y) const;

    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};

}  // namespace velmora::artgen
