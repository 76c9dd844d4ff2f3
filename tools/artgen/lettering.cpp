#include "lettering.h"

#include <stdexcept>

namespace artgen {
namespace {

// 'H' and 'x' have flat tops standing on the baseline: their bounding boxes
// give the cap height and the x-height; 'o' shows how far round letters overshoot.
VerticalScale measureHeights(Typeface& typeface, const WordLayout& layout) {
    const auto round = typeface.glyphExtent(U'o');
    const FontHeights heights{static_cast<double>(round.bottom), static_cast<double>(typeface.glyphExtent(U'x').top),
                              static_cast<double>(round.top), static_cast<double>(typeface.glyphExtent(U'H').top)};
    return VerticalScale(heights, layout.xHeight, layout.capHeight);
}

int inkWidth(Typeface& typeface, std::string_view word, const LineGeometry& geometry, int width, int height) {
    const auto ink = typeface.renderLine(word, geometry, width, height).inkBounds();
    return ink ? ink->width() : 0;
}

// Ink width grows with the horizontal rate, so a bisection finds the widest
// rate whose ink still fits the wanted columns.
LineGeometry fitWidth(Typeface& typeface, std::string_view word, const WordLayout& layout, LineGeometry geometry,
                      int width, int height) {
    const int wanted = layout.right - layout.left + 1;
    const double natural = geometry.vertical.capitalRate();
    double low = 0.5 * natural;
    double high = 1.5 * natural;
    for (int step = 0; step < 50; ++step) {
        geometry.horizontalRate = (low + high) / 2.0;
        if (inkWidth(typeface, word, geometry, width, height) > wanted) {
            high = geometry.horizontalRate;
        } else {
            low = geometry.horizontalRate;
        }
    }
    geometry.horizontalRate = low;
    if (inkWidth(typeface, word, geometry, width, height) != wanted) {
        throw std::runtime_error("no horizontal scale makes the word span its columns exactly");
    }
    return geometry;
}

}  // namespace

AlphaMap renderFittedWord(Typeface& typeface, std::string_view word, const WordLayout& layout, int width, int height) {
    const VerticalScale vertical = measureHeights(typeface, layout);
    LineGeometry geometry{static_cast<double>(layout.left), layout.baselineRow, vertical.capitalRate(), vertical};
    geometry = fitWidth(typeface, word, layout, geometry, width, height);
    const AlphaMap coverage = typeface.renderLine(word, geometry, width, height);
    // The pen starts at the wanted column, but the first letter's side bearing
    // moves the ink right; move the finished word back by whole pixels.
    const auto ink = coverage.inkBounds();
    return coverage.shifted(layout.left - ink->left, 0);
}

}  // namespace artgen
