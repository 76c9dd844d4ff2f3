#pragma once

#include "tools/artgen/typeface.h"

namespace velmora::artgen {

// Where a button's word goes: the ink spans columns left..right exactly, the
// capitals stand on `baseline_row` with the given heights.
struct WordLayout {
    int left{};
    int right{};
    int baseline_row{};
    int cap_height{};
    int x_height{};

    // The same place on a grid `density` times as fine.
    constexpr WordLayout scaled(int density) const {
        return {left * density, (right + 1) * density - 1, (baseline_row + 1) * density - 1, cap_height * density,
                x_height * density};
    }
};

// Sizes the font from the measured bounding boxes of 'H', 'x' and 'o' so that
// the capitals are exactly `cap_height` and the lower-case letters `x_height`
// pixels tall (no single uniform size gives both: the font's x-height is a
// little over 3/4 of its cap height, 14/19 a little under), then scales the
// word horizontally so that its ink spans exactly the layout's columns.
// Returns the antialiased coverage.
AlphaMap render_fitted_word(Typeface& typeface, std::string_view word, const WordLayout& layout, int width, int height);

// The rate across that fits the word to the layout's columns, as a share of the capitals' rate
// upwards: how much the English word is stretched (above 1) or narrowed (below 1) to fill its place.
double fitted_stretch(Typeface& typeface, std::string_view word, const WordLayout& layout, int width, int height);

// The alignment lines of the font's Latin letters, scaled to the layout's heights.
VerticalScale latin_vertical_scale(Typeface& typeface, const WordLayout& layout);

}  // namespace velmora::artgen
