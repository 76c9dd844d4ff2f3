#pragma once

#include <algorithm>

#include "tools/artgen/canvas.h"

namespace velmora::artgen {

// What a shader lays over one pixel: its colour and how strongly it covers.
struct Paint {
    Rgb colour;
    double opacity{1.0};
};

// Each pixel is split into this many sub-samples per axis; enough steps for
// smooth edges on shapes a few pixels across.
inline constexpr int samples_per_axis = 6;

// Share of the canvas pixel at (x, y) whose sub-sample points lie inside the shape.
// `inside(px, py)` takes continuous coordinates of the design; at density 1 pixel (x, y) spans
// [x, x+1) x [y, y+1), at density d it spans a d-th of that.
template <class Inside>
double pixel_coverage(int x, int y, int density, const Inside& inside) {
    int hits = 0;
    for (int sy = 0; sy < samples_per_axis; ++sy) {
        for (int sx = 0; sx < samples_per_axis; ++sx) {
            const double px = (x + (sx + 0.5) / samples_per_axis) / density;
            const double py = (y + (sy + 0.5) / samples_per_axis) / density;
            hits += inside(px, py) ? 1 : 0;
        }
    }
    return static_cast<double>(hits) / (samples_per_axis * samples_per_axis);
}

// Antialiased fill of a shape within `design_area`: each canvas pixel is blended with the
// shader's paint at the pixel centre, weighted by how much of the pixel the shape covers. Shape and
// shader work in the design's coordinates, so a denser canvas draws the same shape more finely.
template <class Inside, class Shader>
void paint_shape(Canvas& canvas, PixelRect design_area, const Inside& inside, const Shader& shader) {
    const int density = canvas.density();
    const PixelRect area = design_area.scaled(density);
    const PixelRect bounds = canvas.bounds();
    for (int y = std::max(area.top, bounds.top); y <= std::min(area.bottom, bounds.bottom); ++y) {
        for (int x = std::max(area.left, bounds.left); x <= std::min(area.right, bounds.right); ++x) {
            const double coverage = pixel_coverage(x, y, density, inside);
            if (coverage > 0.0) {
                const Paint paint = shader((x + 0.5) / density, (y + 0.5) / density);
                canvas.blend(x, y, paint.colour, coverage * paint.opacity);
            }
        }
    }
}

inline auto solid(const Rgb& colour) {
    return [colour](double, double) { return Paint{colour, 1.0}; };
}

}  // namespace velmora::artgen
