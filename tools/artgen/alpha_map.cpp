/*
 * Keeps one coverage value per pixel in a single zero-filled, row-major vector of width × height
 * doubles. Reads outside the grid give 0 and writes outside it are dropped, so the methods that
 * sample neighbours can run past the edges without checks and treat everything beyond them as
 * empty. Only accumulate changes a map in place. shifted, blurred and amplified each return a new
 * map of the same size, so they chain, and paint_onto clips to whichever of the map and canvas is
 * smaller.
 */
#include "tools/artgen/alpha_map.h"

#include <algorithm>

namespace velmora::artgen {

// The size is multiplied as std::size_t, so the product of the two ints is never formed in int
// arithmetic.
AlphaMap::AlphaMap(int width, int height)
    : width_(width),
      height_(height),
      values_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0.0) {}

std::size_t AlphaMap::index(int x, int y) const {
    // Row-major: with width 10, pixel (3, 2) is element 2 × 10 + 3 = 23.
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
}

double AlphaMap::at(int x, int y) const { return contains(x, y) ? values_[index(x, y)] : 0.0; }

void AlphaMap::accumulate(int x, int y, double alpha) {
    if (contains(x, y)) {
        double& value = values_[index(x, y)];
        // Coverages 0.5 and 0.5 combine to 1 − 0.5 × 0.5 = 0.75. For inputs within [0, 1] the
        // result stays within [0, 1].
        value = 1.0 - (1.0 - value) * (1.0 - alpha);
    }
}

std::optional<PixelRect> AlphaMap::ink_bounds() const {
    std::optional<PixelRect> bounds;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y) <= 0.0) continue;
            // The first inked pixel seeds the rectangle, so min and max start from real
            // coordinates; a map with no ink returns an empty optional.
            if (!bounds) bounds = PixelRect{x, y, x, y};
            bounds->left = std::min(bounds->left, x);
            bounds->right = std::max(bounds->right, x);
            bounds->top = std::min(bounds->top, y);
            bounds->bottom = std::max(bounds->bottom, y);
        }
    }
    return bounds;
}

AlphaMap AlphaMap::shifted(int dx, int dy) const {
    AlphaMap result(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) result.values_[index(x, y)] = at(x - dx, y - dy);
    return result;
}

AlphaMap AlphaMap::blurred(int radius) const {
    AlphaMap result(width_, height_);
    // The divisor is always the full box, while neighbours past the edge add 0, so coverage fades
    // near the borders. Radius 1 divides by 9; radius 0 divides by 1 and copies the map.
    const double samples = (2.0 * radius + 1.0) * (2.0 * radius + 1.0);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            double sum = 0.0;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx) sum += at(x + dx, y + dy);
            result.values_[index(x, y)] = sum / samples;
        }
    }
    return result;
}

AlphaMap AlphaMap::amplified(double gain) const {
    AlphaMap result = *this;
    // With gain 3, a value of 0.4 becomes 1.2 and is clamped to 1, while 0.1 becomes 0.3.
    for (double& value : result.values_) value = std::min(1.0, value * gain);
    return result;
}

void AlphaMap::paint_onto(Canvas& canvas, const Rgb& colour) const {
    for (int y = 0; y < std::min(height_, canvas.height()); ++y) {
        for (int x = 0; x < std::min(width_, canvas.width()); ++x) {
            const double alpha = at(x, y);
            // Pixels with no coverage are skipped, so the canvas there is never touched.
            if (alpha > 0.0) canvas.blend(x, y, colour, alpha);
        }
    }
}

}  // namespace velmora::artgen
