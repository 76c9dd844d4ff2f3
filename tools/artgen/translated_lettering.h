#pragma once

#include <string_view>

#include "tools/artgen/lettering.h"
#include "tools/artgen/pixel_rect.h"
#include "tools/artgen/typeface.h"

namespace velmora::artgen {

// A button's word in another language and how it is lettered.
struct TranslatedWord {
    Typeface& typeface;
    // For Latin and Cyrillic lettering, the narrow face of the same family, taken where the word
    // would otherwise stand smaller than it could in the narrow face; or none.
    Typeface* narrow_typeface;
    std::string_view text;  // UTF-8, in the order it is read
    // Drawn as the English words are: capitals and lower case on the same alignment lines, the
    // letters as wide as the English word's on that button. Other scripts keep the proportions
    // their font gives them, at the size where `capital_height` (in font units) is the English
    // capitals' height: the size the font's designer meant its letters to stand beside Latin
    // capitals at.
    bool latin_lettering;
    double capital_height;
    double english_stretch;  // how much the English word of the same button is stretched across
};

// Where a button's word may go, on the design's grid: the English word's place, whose columns a
// word that fits them keeps to, and the free face right of the emblem, which a longer word may
// take and every word's ink stays inside.
struct WordRoom {
    WordLayout english;
    PixelRect face;
};

// The height of the word's capitals on the design's grid where it stands in the room: the English
// capitals' height if it fits there at that height, else less.
int translated_cap_height(const TranslatedWord& word, const WordRoom& room, int width, int height);

// The word's coverage on a canvas of `width` x `height` drawn at `density`. A word no wider than
// the English word's columns is centred in them at its natural width, as the English word would
// stand if it needed no stretching; a wider one is centred in the free face, narrowed there, if
// Latin or Cyrillic, to at most four fifths of its width (in the narrow face, if the regular one
// is too wide even so), and made smaller as a whole, about the
// middle of the English capitals, only if it still does not fit. Its place is decided on the
// design's grid, so that every density draws the same word in the same place. Throws std::runtime_error if the font
// lacks a glyph, or if no size lets the word fit.
AlphaMap render_translated_word(const TranslatedWord& word, const WordRoom& room, int density, int width, int height);

}  // namespace velmora::artgen
