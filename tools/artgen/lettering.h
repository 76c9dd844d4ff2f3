#pragma once

#include "typeface.h"

namespace artgen {

// Where a button's word goes: the ink spans columns left..right exactly, the
// capitals stand on `baselineRow` with the given heights.
struct WordLayout {
    int left{};
    int right{};
    int baselineRow{};
    int capHeight{};
    int xHeight{};
};

// Sizes the font from the measured bounding boxes of 'H', 'x' and 'o' so that
// the capitals are exactly `capHeight` and the lower-case letters `xHeight`
// pixels tall (no single uniform size gives both: the font's x-height is a
// little over 3/4 of its cap height, 14/19 a little under), then scales the word horizontally so that its ink spans exactly the
// layout's columns. Returns the antialiased coverage.
AlphaMap renderFittedWord(Typeface& typeface, std::string_view word, const WordLayout& layout, int width, int height);

}  // namespace artgen
