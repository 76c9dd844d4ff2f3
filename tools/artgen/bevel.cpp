/*
 * draw_bevel scales the button to the canvas and repaints every button pixel outside the face,
 * inset by the bevel's width, with a colour from bevel_colour. The face itself is left as it is.
 * bevel_colour measures the pixel's depth from each of the four edges and keeps the smallest. It
 * then averages the shades of every edge tied at that depth, which gives the mitred corners.
 */
#include "tools/artgen/bevel.h"

#include <algorithm>
#include <array>

namespace velmora::artgen {
namespace {

// `width` counts the bevel's pixels on the canvas, so a finer grid shades over more of them.
Rgb shade_at_depth(const EdgeShade& edge, int depth, int width) {
    // Depth 0 gives the outer colour and depth width − 1 the inner one. At density 2, width is 10,
    // so depth 3 lies 3/9 of the way from outer to inner.
    return mix(edge.outer, edge.inner, static_cast<double>(depth) / (width - 1));
}

Rgb bevel_colour(const BevelShades& shades, PixelRect button, int width, int x, int y) {
    // The depths are listed in the same order as the edges below: top, left, bottom, right.
    const std::array<int, 4> depths{y - button.top, x - button.left, button.bottom - y, button.right - x};
    const std::array<const EdgeShade*, 4> edges{&shades.top, &shades.left, &shades.bottom, &shades.right};
    const int depth = std::ranges::min(depths);
    Rgb sum{};
    int meeting = 0;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (depths[i] == depth) {
            const Rgb shade = shade_at_depth(*edges[i], depth, width);
            sum = {sum.r + shade.r, sum.g + shade.g, sum.b + shade.b};
            ++meeting;
        }
    }
    // At least one edge always matches the minimum, so meeting is at least 1. The corner pixel
    // (left, top) has depth 0 from both top and left and takes the mean of their outer colours.
    return {sum.r / meeting, sum.g / meeting, sum.b / meeting};
}

}  // namespace

void draw_bevel(Canvas& canvas, PixelRect design_button, const BevelShades& shades) {
    const PixelRect button = design_button.scaled(canvas.density());
    const int width = bevel_width * canvas.density();
    const PixelRect face = button.inset(width);
    for (int y = button.top; y <= button.bottom; ++y) {
        for (int x = button.left; x <= button.right; ++x)
            if (!face.contains(x, y)) canvas.at(x, y) = bevel_colour(shades, button, width, x, y);
    }
}

}  // namespace velmora::artgen
