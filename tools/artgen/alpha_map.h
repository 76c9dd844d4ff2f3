#pragma once

#include <optional>
#include <vector>

#include "tools/artgen/canvas.h"

namespace velmora::artgen {

// A grey-level layer the size of a canvas (0 = nothing, 1 = fully covered), used
// for lettering coverage and for the soft shadows and glows derived from it.
class AlphaMap {
public:
    AlphaMap(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    double at(int x, int y) const;
    // Combines coverage as overlapping translucent layers do, so that where two
    // glyphs touch the result never exceeds full coverage.
    void accumulate(int x, int y, double alpha);

    // Smallest rectangle holding every pixel with non-zero coverage, if any.
    std::optional<PixelRect> ink_bounds() const;

    AlphaMap shifted(int dx, int dy) const;
    // Box blur of the given radius; the result is softened and spread by `radius` pixels.
    AlphaMap blurred(int radius) const;
    // Multiplies every value by `gain` and clamps at 1, to strengthen a faint halo.
    AlphaMap amplified(double gain) const;

    // Lays `colour` over the canvas wherever this map has coverage.
    void paint_onto(Canvas& canvas, const Rgb& colour) const;

private:
    std::size_t index(int x, int y) const;
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    int width_;
    int height_;
    std::vector<double> values_;
};

}  // namespace velmora::artgen
