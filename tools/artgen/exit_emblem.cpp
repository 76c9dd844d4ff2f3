#include "tools/artgen/exit_emblem.h"

#include "tools/artgen/shape_painting.h"
#include "tools/artgen/shapes.h"

namespace velmora::artgen {
namespace {

// Columns 26..56 and rows 30..61: 31 x 32 pixels.
constexpr Ellipse disc{41.5, 46.0, 15.5, 16.0};
constexpr PixelRect disc_area = exit_emblem_area;
constexpr double rim_width = 1.7;

constexpr Rgb rim_colour = hex_colour(0xA80D0A);
constexpr Rgb body_colour = hex_colour(0xC4352C);
constexpr Rgb highlight_colour = hex_colour(0xF6A9A9);
constexpr Rgb glow_colour = hex_colour(0xEC785A);
constexpr Rgb cross_colour = hex_colour(0xFFFFFF);

// The cross is 17 x 16 pixels round the disc's centre, its strokes about 4 pixels thick.
constexpr double cross_half_width = 8.5;
constexpr double cross_half_height = 8.0;
constexpr double stroke_half_thickness = 2.1;

// Warm light pooling at the bottom of the disc, as if shining through the glass.
Paint body_shade(double x, double y) {
    const Ellipse pool{disc.centre_x, disc.centre_y + 0.8 * disc.radius_y, 0.75 * disc.radius_x, 0.6 * disc.radius_y};
    const double glow = 1.0 - smooth_step(0.0, 1.0, pool.normalised_distance(x, y));
    return {mix(body_colour, glow_colour, 0.9 * glow), 1.0};
}

// A pale reflection over the upper half, strongest at the top and fading downwards.
constexpr Ellipse highlight{disc.centre_x, disc.centre_y - 0.42 * disc.radius_y, 0.78 * disc.radius_x,
                            0.52 * disc.radius_y};

Paint highlight_shade(double, double y) {
    const double downwards = (y - highlight.centre_y) / highlight.radius_y;
    return {highlight_colour, 0.95 * (1.0 - smooth_step(-0.9, 0.7, downwards))};
}

bool inside_cross(double x, double y) {
    const double left = disc.centre_x - cross_half_width;
    const double right = disc.centre_x + cross_half_width;
    const double top = disc.centre_y - cross_half_height;
    const double bottom = disc.centre_y + cross_half_height;
    if (x < left || x > right || y < top || y > bottom) return false;
    return distance_to_segment(x, y, left, top, right, bottom) <= stroke_half_thickness ||
           distance_to_segment(x, y, right, top, left, bottom) <= stroke_half_thickness;
}

}  // namespace

void draw_exit_emblem(Canvas& canvas) {
    paint_shape(canvas, disc_area, [](double x, double y) { return disc.contains(x, y); }, solid(rim_colour));
    const Ellipse body = disc.shrunk(rim_width);
    paint_shape(canvas, disc_area, [&](double x, double y) { return body.contains(x, y); }, body_shade);
    paint_shape(canvas, disc_area, [](double x, double y) { return highlight.contains(x, y); }, highlight_shade);
    paint_shape(canvas, disc_area, inside_cross, solid(cross_colour));
}

}  // namespace velmora::artgen
