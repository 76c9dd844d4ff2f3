#include "tools/artgen/exit_emblem.h"

#include "tools/artgen/shape_painting.h"
#include "tools/artgen/shapes.h"

namespace velmora::artgen {
namespace {

// The disc, its rim and its cross at each size. The full disc covers columns 26..56 and rows
// 30..61 (31 x 32 pixels), its cross 17 x 16 pixels with strokes about 4 pixels thick; the small
// one is two thirds of it, its strokes kept thick enough to stay white at the standard density.
struct DiscShape {
    Ellipse disc;
    PixelRect area;
    double rim_width;
    double cross_half_width;
    double cross_half_height;
    double stroke_half_thickness;
};

constexpr DiscShape full_disc{{41.5, 46.0, 15.5, 16.0}, exit_emblem_area, 1.7, 8.5, 8.0, 2.1};
constexpr DiscShape small_disc{{36.5, 46.0, 10.5, 11.0}, small_exit_emblem_area, 1.3, 5.7, 5.3, 1.6};

constexpr Rgb rim_colour = hex_colour(0xA80D0A);
constexpr Rgb body_colour = hex_colour(0xC4352C);
constexpr Rgb highlight_colour = hex_colour(0xF6A9A9);
constexpr Rgb glow_colour = hex_colour(0xEC785A);
constexpr Rgb cross_colour = hex_colour(0xFFFFFF);

// Warm light pooling at the bottom of the disc, as if shining through the glass.
Paint body_shade(const Ellipse& disc, double x, double y) {
    const Ellipse pool{disc.centre_x, disc.centre_y + 0.8 * disc.radius_y, 0.75 * disc.radius_x, 0.6 * disc.radius_y};
    const double glow = 1.0 - smooth_step(0.0, 1.0, pool.normalised_distance(x, y));
    return {mix(body_colour, glow_colour, 0.9 * glow), 1.0};
}

// A pale reflection over the upper half, strongest at the top and fading downwards.
constexpr Ellipse highlight_of(const Ellipse& disc) {
    return {disc.centre_x, disc.centre_y - 0.42 * disc.radius_y, 0.78 * disc.radius_x, 0.52 * disc.radius_y};
}

Paint highlight_shade(const Ellipse& highlight, double y) {
    const double downwards = (y - highlight.centre_y) / highlight.radius_y;
    return {highlight_colour, 0.95 * (1.0 - smooth_step(-0.9, 0.7, downwards))};
}

bool inside_cross(const DiscShape& shape, double x, double y) {
    const Ellipse& disc = shape.disc;
    const double left = disc.centre_x - shape.cross_half_width;
    const double right = disc.centre_x + shape.cross_half_width;
    const double top = disc.centre_y - shape.cross_half_height;
    const double bottom = disc.centre_y + shape.cross_half_height;
    const double stroke_half_thickness = shape.stroke_half_thickness;
    if (x < left || x > right || y < top || y > bottom) return false;
    return distance_to_segment(x, y, left, top, right, bottom) <= stroke_half_thickness ||
           distance_to_segment(x, y, right, top, left, bottom) <= stroke_half_thickness;
}

}  // namespace

void draw_exit_emblem(Canvas& canvas, EmblemSize size) {
    const DiscShape& shape = size == EmblemSize::full ? full_disc : small_disc;
    const Ellipse& disc = shape.disc;
    const PixelRect& area = shape.area;
    paint_shape(canvas, area, [&](double x, double y) { return disc.contains(x, y); }, solid(rim_colour));
    const Ellipse body = disc.shrunk(shape.rim_width);
    paint_shape(
        canvas, area, [&](double x, double y) { return body.contains(x, y); },
        [&](double x, double y) { return body_shade(disc, x, y); });
    const Ellipse highlight = highlight_of(disc);
    paint_shape(
        canvas, area, [&](double x, double y) { return highlight.contains(x, y); },
        [&](double, double y) { return highlight_shade(highlight, y); });
    paint_shape(canvas, area, [&](double x, double y) { return inside_cross(shape, x, y); }, solid(cross_colour));
}

}  // namespace velmora::artgen
