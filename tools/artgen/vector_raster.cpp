/*
 * Rasterises a vector drawing into an RGBA image by supersampling. For each shape in order and
 * each pixel, coverage counts how many of an 8 by 8 grid of sample points fall inside the shape,
 * and that share becomes the alpha with which the shape's colour is blended over the pixel. Pixels
 * are kept premultiplied while shapes pile up and are turned back into straight colour bytes only
 * at the end.
 */
#include "tools/artgen/vector_raster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace velmora::artgen {
namespace {

// Samples per pixel along each axis: 64 shares of coverage, finer than a byte of alpha shows.
constexpr int samples = 8;

// Even-odd crossing test: each edge whose ends lie on opposite sides of y and which crosses that
// row right of x flips the result. j starts at the last point, so the closing edge from the last
// point back to the first is counted too.
bool inside_polygon(const std::vector<Point>& polygon, double x, double y) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        // The straddle check means a.y and b.y differ, so the division never divides by zero.
        if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

bool inside_rectangle(const VectorShape& shape, double x, double y) {
    if (x < shape.left || x > shape.right || y < shape.top || y > shape.bottom) return false;
    const double r = shape.corner_radius;
    // Only the corners' squares of the radius are rounded.
    const double cx = std::clamp(x, shape.left + r, shape.right - r);
    const double cy = std::clamp(y, shape.top + r, shape.bottom - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

bool inside(const VectorShape& shape, double x, double y) {
    return shape.polygon.empty() ? inside_rectangle(shape, x, y) : inside_polygon(shape.polygon, x, y);
}

double coverage(const VectorShape& shape, int px, int py) {
    int hits = 0;
    for (int sy = 0; sy < samples; ++sy)
        for (int sx = 0; sx < samples; ++sx)
            hits += inside(shape, px + (sx + 0.5) / samples, py + (sy + 0.5) / samples) ? 1 : 0;
    // Example: 32 of 64 samples inside gives alpha 0.5.
    return double(hits) / (samples * samples);
}

// Colours multiplied by alpha, so that painting one over another is a plain blend.
struct Premultiplied {
    double r{}, g{}, b{}, a{};
};

// The over blend on premultiplied values: new = colour × alpha + old × (1 − alpha), with alpha
// itself accumulating the same way.
void paint_over(Premultiplied& pixel, Rgb8 colour, double alpha) {
    const double keep = 1 - alpha;
    pixel = {colour.r * alpha + pixel.r * keep, colour.g * alpha + pixel.g * keep, colour.b * alpha + pixel.b * keep,
             alpha + pixel.a * keep};
}

void store(std::uint8_t* out, const Premultiplied& pixel) {
    const double a = pixel.a;
    // Dividing by a undoes the premultiplication; a pixel no shape touched has a = 0 and is stored
    // as transparent black.
    out[0] = a > 0 ? to_byte(pixel.r / a) : 0;
    out[1] = a > 0 ? to_byte(pixel.g / a) : 0;
    out[2] = a > 0 ? to_byte(pixel.b / a) : 0;
    out[3] = to_byte(a * 255);
}

}  // namespace

RgbaImage rasterise(const VectorDrawing& drawing) {
    const int size = drawing.size;
    // Value-initialised entries start fully transparent, with zero colour and alpha.
    std::vector<Premultiplied> pixels(std::size_t(size) * size);
    for (const VectorShape& shape : drawing.shapes) {
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const double alpha = coverage(shape, x, y);
                if (alpha > 0) paint_over(pixels[std::size_t(y) * size + x], shape.colour, alpha);
            }
        }
    }
    RgbaImage image{size, size, std::vector<std::uint8_t>(pixels.size() * 4)};
    for (std::size_t i = 0; i < pixels.size(); ++i) store(&image.bytes[i * 4], pixels[i]);
    return image;
}

}  // namespace velmora::artgen
