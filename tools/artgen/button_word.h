#pragma once

#include <functional>
#include <string_view>

#include "tools/artgen/alpha_map.h"
#include "tools/artgen/lettering.h"
#include "tools/artgen/pixel_rect.h"
#include "tools/artgen/typeface.h"

namespace velmora::artgen {

// Draws a button's word: given the English word's place and the part of the face the word may take
// (both on the design's grid), its coverage on a canvas of `width` x `height` drawn at `density`.
using WordPainter =
    std::function<AlphaMap(const WordLayout& english_place, const PixelRect& face, int density, int width, int height)>;

// The English word, fitted to its place exactly as it always was.
WordPainter english_word(Typeface& typeface, std::string_view word);

// The word of another language (UTF-8) in its typeface, standing where `english` stands in English.
struct Translation {
    Typeface& typeface;
    bool latin_lettering;   // lettered as the English words are
    double capital_height;  // otherwise, the height in font units that stands as high as the English capitals
    Typeface* narrow_typeface = nullptr;  // for Latin lettering, the narrow face of the English words' family
};
WordPainter translated_word(const Translation& translation, std::string_view word, Typeface& english_typeface,
                            std::string_view english);

// The height of the word's capitals, on the design's grid, where it stands beside the English
// word's place in `face`, on a picture of `width` x `height` at the standard density.
int translated_cap_height(const Translation& translation, std::string_view word, Typeface& english_typeface,
                          std::string_view english, const WordLayout& english_place, const PixelRect& face, int width,
                          int height);

}  // namespace velmora::artgen
