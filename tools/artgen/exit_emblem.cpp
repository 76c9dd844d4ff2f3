#include "exit_emblem.h"

#include "shape_painting.h"
#include "shapes.h"

namespace artgen {
namespace {

// Columns 26..56 and rows 30..61: 31 x 32 pixels.
constexpr Ellipse disc{41.5, 46.0, 15.5, 16.0};
constexpr PixelRect discArea{26, 30, 56, 61};
constexpr double rimWidth = 1.7;

constexpr Rgb rimColour = hexColour(0xA80D0A);
constexpr Rgb bodyColour = hexColour(0xC4352C);
constexpr Rgb highlightColour = hexColour(0xF6A9A9);
constexpr Rgb glowColour = hexColour(0xEC785A);
constexpr Rgb crossColour = hexColour(0xFFFFFF);

// The cross is 17 x 16 pixels round the disc's centre, its strokes about 4 pixels thick.
constexpr double crossHalfWidth = 8.5;
constexpr double crossHalfHeight = 8.0;
constexpr double strokeHalfThickness = 2.1;

// Warm light pooling at the bottom of the disc, as if shining through the glass.
Paint bodyShade(double x, double y) {
    const Ellipse pool{disc.centreX, disc.centreY + 0.8 * disc.radiusY, 0.75 * disc.radiusX, 0.6 * disc.radiusY};
    const double glow = 1.0 - smoothStep(0.0, 1.0, pool.normalisedDistance(x, y));
    return {mix(bodyColour, glowColour, 0.9 * glow), 1.0};
}

// A pale reflection over the upper half, strongest at the top and fading downwards.
constexpr Ellipse highlight{disc.centreX, disc.centreY - 0.42 * disc.radiusY, 0.78 * disc.radiusX, 0.52 * disc.radiusY};

Paint highlightShade(double, double y) {
    const double downwards = (y - highlight.centreY) / highlight.radiusY;
    return {highlightColour, 0.95 * (1.0 - smoothStep(-0.9, 0.7, downwards))};
}

bool insideCross(double x, double y) {
    const double left = disc.centreX - crossHalfWidth;
    const double right = disc.centreX + crossHalfWidth;
    const double top = disc.centreY - crossHalfHeight;
    const double bottom = disc.centreY + crossHalfHeight;
    if (x < left || x > right || y < top || y > bottom) {
        return false;
    }
    return distanceToSegment(x, y, left, top, right, bottom) <= strokeHalfThickness ||
           distanceToSegment(x, y, right, top, left, bottom) <= strokeHalfThickness;
}

}  // namespace

void drawExitEmblem(Canvas& canvas) {
    paintShape(canvas, discArea, [](double x, double y) { return disc.contains(x, y); }, solid(rimColour));
    const Ellipse body = disc.shrunk(rimWidth);
    paintShape(canvas, discArea, [&](double x, double y) { return body.contains(x, y); }, bodyShade);
    paintShape(canvas, discArea, [](double x, double y) { return highlight.contains(x, y); }, highlightShade);
    paintShape(canvas, discArea, insideCross, solid(crossColour));
}

}  // namespace artgen
