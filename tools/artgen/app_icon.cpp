/*
 * Turns one clock drawing into three palette images. render_clock walks the ClockPart grid, marks
 * each none cell transparent with index 0, and asks a colouring function for the palette index of
 * every other cell. The monochrome rendering uses a two-entry palette at 1 bit per pixel. The
 * other two copy the standard palette at 4 bits per pixel and declare 8 and 16 directory colours.
 * The shaded one adds a shadow to a clock drawn one row higher and recolours only the shaded band
 * and the shadow.
 */
#include "tools/artgen/app_icon.h"

#include <functional>

#include "tools/artgen/clock_drawing.h"
#include "tools/artgen/standard_palette.h"

namespace velmora::artgen {
namespace {

namespace sc = standard_colour;

constexpr int plain_top = 1;
// The shaded clock sits one pixel higher, leaving room for its shadow below.
constexpr int shaded_top = 0;

using Colouring = std::function<std::uint8_t(ClockPart)>;

IconImage render_clock(const ClockGrid& grid, int bits_per_pixel, int directory_colour_count, std::vector<Rgb8> palette,
                       const Colouring& colour_of) {
    IconImage image{bits_per_pixel, directory_colour_count, std::move(palette), {}, {}};
    for (std::size_t i = 0; i < grid.size(); ++i) {
        image.transparent[i] = grid[i] == ClockPart::none;
        // Transparent cells get index 0 without consulting the colouring, so colour_of is never
        // called for ClockPart::none.
        image.indices[i] = image.transparent[i] ? 0 : colour_of(grid[i]);
    }
    return image;
}

bool is_black_part(ClockPart part) {
    // These three parts are black in all three renderings.
    return part == ClockPart::outline || part == ClockPart::inner_line || part == ClockPart::mark;
}

// Black and white: the band shows white like the dial.
IconImage monochrome() {
    constexpr std::uint8_t black = 0;
    constexpr std::uint8_t white = 1;
    return render_clock(draw_clock(plain_top), 1, 2, {{0, 0, 0}, {255, 255, 255}},
                        [](ClockPart part) { return is_black_part(part) ? black : white; });
}

std::uint8_t red_band_colour(ClockPart part) {
    if (is_black_part(part)) return sc::black;
    // Apart from the black parts, only the dial is white; every other part takes the red.
    return part == ClockPart::dial ? sc::white : sc::red;
}

IconImage black_red_white() {
    const std::vector<Rgb8> palette(standard_palette.begin(), standard_palette.end());
    return render_clock(draw_clock(plain_top), 4, 8, palette, red_band_colour);
}

std::uint8_t shaded_colour(ClockPart part) {
    switch (part) {
        case ClockPart::band_shaded: return sc::dark_red;
        case ClockPart::shadow: return sc::grey;
        // Every part except the shaded band and the shadow is coloured as in the black/red/white
        // rendering.
        default: return red_band_colour(part);
    }
}

IconImage shaded() {
    const std::vector<Rgb8> palette(standard_palette.begin(), standard_palette.end());
    return render_clock(with_shadow(draw_clock(shaded_top)), 4, 16, palette, shaded_colour);
}

}  // namespace

// The order is monochrome, black/red/white, then shaded.
std::array<IconImage, 3> draw_app_icon() { return {monochrome(), black_red_white(), shaded()}; }

}  // namespace velmora::artgen
