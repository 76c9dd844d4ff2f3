#pragma once

#include <string_view>
#include <vector>

#include "tools/artgen/typeface.h"

namespace velmora::artgen {

// Sets a word with HarfBuzz in the typeface: the glyphs its script asks for (Arabic letters in
// their joined forms, marks on their letters), in the order they stand on the line from left to
// right, right-to-left scripts reversed, each placed in font units. The script, direction and
// language are taken from the word itself. Throws std::runtime_error naming the word, the character
// and the font if the font lacks a glyph for any of its characters, so that no empty box is drawn.
struct ShapedWord {
    std::vector<Typeface::PlacedGlyph> glyphs;
    double advance = 0.0;  // the pen's travel over the whole word, in font units
};
ShapedWord shape_word(Typeface& typeface, std::string_view utf8_word);

}  // namespace velmora::artgen
