/*
 * Builds WordPainter closures. english_word captures the typeface by reference and the word as a
 * view, so both must outlive the painter. translated_word copies the Translation but holds the
 * English typeface by reference. At paint time it measures how far the English word is stretched
 * to fit its place and letters the translation with that stretch. translated_cap_height does the
 * same measurement at the size it is given.
 */
#include "tools/artgen/button_word.h"

#include "tools/artgen/translated_lettering.h"

namespace velmora::artgen {

WordPainter english_word(Typeface& typeface, std::string_view word) {
    return [&typeface, word](const WordLayout& place, const PixelRect&, int density, int width, int height) {
        // The face argument is ignored here; the English word is fitted only to its place, scaled
        // to the canvas's density.
        return render_fitted_word(typeface, word, place.scaled(density), width, height);
    };
}

WordPainter translated_word(const Translation& translation, std::string_view word, Typeface& english_typeface,
                            std::string_view english) {
    return [translation, word, &english_typeface, english](const WordLayout& place, const PixelRect& face, int density,
                                                           int width, int height) {
        // The English word's stretch on the design's grid, the one its lettering is designed on.
        const double stretch = fitted_stretch(english_typeface, english, place, width / density, height / density);
        return render_translated_word({translation.typeface, translation.narrow_typeface, word,
                                       translation.latin_lettering, translation.capital_height, stretch},
                                      {place, face}, density, width, height);
    };
}

int translated_cap_height(const Translation& translation, std::string_view word, Typeface& english_typeface,
                          std::string_view english, const WordLayout& english_place, const PixelRect& face, int width,
                          int height) {
    // Here width and height are already at the standard density, so the stretch is taken without
    // dividing.
    const double stretch = fitted_stretch(english_typeface, english, english_place, width, height);
    return translated_cap_height({translation.typeface, translation.narrow_typeface, word, translation.latin_lettering,
                                  translation.capital_height, stretch},
                                 {english_place, face}, width, height);
}

}  // namespace velmora::artgen
