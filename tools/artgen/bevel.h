#pragma once

#include "tools/artgen/canvas.h"

namespace velmora::artgen {

inline constexpr int bevel_width = 5;

// One edge of a bevel shades linearly from its outermost to its innermost row or column.
struct EdgeShade {
    Rgb outer;
    Rgb inner;
};

struct BevelShades {
    EdgeShade top;
    EdgeShade left;
    EdgeShade bottom;
    EdgeShade right;
};

// Draws the bevel over the outer `bevel_width` pixels of `button`, both counted on the design's
// grid and drawn on the canvas's. Corners are
// mitred: a pixel belongs to the edge it is nearest to, and a pixel on the
// diagonal itself takes the mean of the two edges that meet there.
void draw_bevel(Canvas& canvas, PixelRect button, const BevelShades& shades);

}  // namespace velmora::artgen
