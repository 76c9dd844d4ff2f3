#include "app_icon.h"

#include "clock_drawing.h"
#include "standard_palette.h"

#include <functional>

namespace artgen {
namespace {

namespace sc = standard_colour;

constexpr int plainTop = 1;
// The shaded clock sits one pixel higher, leaving room for its shadow below.
constexpr int shadedTop = 0;

using Colouring = std::function<std::uint8_t(ClockPart)>;

IconImage renderClock(const ClockGrid& grid, int bitsPerPixel, int directoryColourCount, std::vector<Rgb8> palette,
                      const Colouring& colourOf) {
    IconImage image{bitsPerPixel, directoryColourCount, std::move(palette), {}, {}};
    for (std::size_t i = 0; i < grid.size(); ++i) {
        image.transparent[i] = grid[i] == ClockPart::none;
        image.indices[i] = image.transparent[i] ? 0 : colourOf(grid[i]);
    }
    return image;
}

bool isBlackPart(ClockPart part) {
    return part == ClockPart::outline || part == ClockPart::innerLine || part == ClockPart::mark;
}

// Black and white: the band shows white like the dial.
IconImage monochrome() {
    constexpr std::uint8_t black = 0;
    constexpr std::uint8_t white = 1;
    return renderClock(drawClock(plainTop), 1, 2, {{0, 0, 0}, {255, 255, 255}},
                       [](ClockPart part) { return isBlackPart(part) ? black : white; });
}

std::uint8_t redBandColour(ClockPart part) {
    if (isBlackPart(part)) {
        return sc::black;
    }
    return part == ClockPart::dial ? sc::white : sc::red;
}

IconImage blackRedWhite() {
    const std::vector<Rgb8> palette(standardPalette.begin(), standardPalette.end());
    return renderClock(drawClock(plainTop), 4, 8, palette, redBandColour);
}

std::uint8_t shadedColour(ClockPart part) {
    switch (part) {
        case ClockPart::bandShaded:
            return sc::darkRed;
        case ClockPart::shadow:
            return sc::grey;
        default:
            return redBandColour(part);
    }
}

IconImage shaded() {
    const std::vector<Rgb8> palette(standardPalette.begin(), standardPalette.end());
    return renderClock(withShadow(drawClock(shadedTop)), 4, 16, palette, shadedColour);
}

}  // namespace

std::array<IconImage, 3> drawAppIcon() { return {monochrome(), blackRedWhite(), shaded()}; }

}  // namespace artgen
