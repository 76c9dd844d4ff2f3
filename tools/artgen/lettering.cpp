#include "tools/artgen/lettering.h"

#include <optional>
#include <stdexcept>

namespace velmora::artgen {
namespace {

// 'H' and 'x' have flat tops standing on the baseline: their bounding boxes
// give the cap height and the x-height; 'o' shows how far round letters overshoot.
VerticalScale measure_heights(Typeface& typeface, const WordLayout& layout) {
    const auto round = typeface.glyph_extent(U'o');
    const FontHeights heights{static_cast<double>(round.bottom), static_cast<double>(typeface.glyph_extent(U'x').top),
                              static_cast<double>(round.top), static_cast<double>(typeface.glyph_extent(U'H').top)};
    return {heights, layout.x_height, layout.cap_height};
}

int ink_width(Typeface& typeface, std::string_view word, const LineGeometry& geometry, int width, int height) {
    const auto ink = typeface.render_line(word, geometry, width, height).ink_bounds();
    return ink ? ink->width() : 0;
}

// Ink width grows with the horizontal rate, so a bisection finds the widest
// rate whose ink still fits the wanted columns.
LineGeometry fit_width(Typeface& typeface, std::string_view word, const WordLayout& layout, LineGeometry geometry,
                       int width, int height) {
    const int wanted = layout.right - layout.left + 1;
    const double natural = geometry.vertical.capital_rate();
    double low = 0.5 * natural;
    double high = 1.5 * natural;
    for (int step = 0; step < 50; ++step) {
        geometry.horizontal_rate = (low + high) / 2.0;
        if (ink_width(typeface, word, geometry, width, height) > wanted)
            high = geometry.horizontal_rate;
        else
            low = geometry.horizontal_rate;
    }
    geometry.horizontal_rate = low;
    if (ink_width(typeface, word, geometry, width, height) != wanted)
        throw std::runtime_error("no horizontal scale makes the word span its columns exactly");
    return geometry;
}

LineGeometry fitted_geometry(Typeface& typeface, std::string_view word, const WordLayout& layout, int width,
                             int height) {
    const VerticalScale vertical = measure_heights(typeface, layout);
    const LineGeometry geometry{static_cast<double>(layout.left), layout.baseline_row, vertical.capital_rate(),
                                vertical};
    return fit_width(typeface, word, layout, geometry, width, height);
}

}  // namespace

double fitted_stretch(Typeface& typeface, std::string_view word, const WordLayout& layout, int width, int height) {
    const LineGeometry geometry = fitted_geometry(typeface, word, layout, width, height);
    return geometry.horizontal_rate / geometry.vertical.capital_rate();
}

VerticalScale latin_vertical_scale(Typeface& typeface, const WordLayout& layout) {
    return measure_heights(typeface, layout);
}

AlphaMap render_fitted_word(Typeface& typeface, std::string_view word, const WordLayout& layout, int width,
                            int height) {
    const LineGeometry geometry = fitted_geometry(typeface, word, layout, width, height);
    const AlphaMap coverage = typeface.render_line(word, geometry, width, height);
    // The pen starts at the wanted column, but the first letter's side bearing
    // moves the ink right; move the finished word back by whole pixels.
    const std::optional<PixelRect> ink = coverage.ink_bounds();
    if (!ink) throw std::runtime_error("the fitted word left no ink");
    return coverage.shifted(layout.left - ink->left, 0);
}

}  // namespace velmora::artgen
