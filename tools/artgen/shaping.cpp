/*
 * Turns a UTF-8 word into placed glyph indices. A HarfBuzz font built over the typeface's FreeType
 * face shapes the word, then the glyph infos and positions are walked in step to build each
 * glyph's pen position. Glyph index 0 stops the word with an error naming the missing character.
 */
#include "tools/artgen/shaping.h"

#include <hb-ft.h>
#include <hb.h>

#include <memory>
#include <stdexcept>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace velmora::artgen {
namespace {

struct FontDeleter {
    void operator()(hb_font_t* font) const { hb_font_destroy(font); }
};
struct BufferDeleter {
    void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};

// HarfBuzz over the same FreeType face, at one unit a font unit, so that its positions need no
// rounding and the lettering places the outlines on the pixel grid itself.
std::unique_ptr<hb_font_t, FontDeleter> harfbuzz_font(const Typeface& typeface) {
    // The HarfBuzz face keeps its own reference on the FreeType face, and the font one on the
    // HarfBuzz face, so the local face can be released at once.
    hb_face_t* face = hb_ft_face_create_referenced(typeface.freetype_face());
    std::unique_ptr<hb_font_t, FontDeleter> font(hb_font_create(face));
    hb_face_destroy(face);
    const auto units = static_cast<int>(typeface.freetype_face()->units_per_EM);
    hb_font_set_scale(font.get(), units, units);
    return font;
}

// The character a missing glyph stands for, as the word writes it.
std::string character_at(std::string_view utf8_word, unsigned cluster) {
    // In a UTF-8 buffer a cluster is a byte offset; the lead byte is taken with every following
    // continuation byte (10xxxxxx), so a two-byte character at offset 3 yields bytes 3 and 4.
    std::size_t end = cluster + 1;
    while (end < utf8_word.size() && (static_cast<unsigned char>(utf8_word[end]) & 0xC0) == 0x80) ++end;
    return std::string(utf8_word.substr(cluster, end - cluster));
}

}  // namespace

ShapedWord shape_word(Typeface& typeface, std::string_view utf8_word) {
    const auto font = harfbuzz_font(typeface);
    const std::unique_ptr<hb_buffer_t, BufferDeleter> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), utf8_word.data(), static_cast<int>(utf8_word.size()), 0,
                       static_cast<int>(utf8_word.size()));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    ShapedWord word;
    for (unsigned i = 0; i < count; ++i) {
        if (infos[i].codepoint == 0)
            throw std::runtime_error(typeface.path() + " has no glyph for \"" +
                                     character_at(utf8_word, infos[i].cluster) + "\" in \"" + std::string(utf8_word) +
                                     "\"");
        // Each glyph's x is the pen so far plus its own offset; the pen then moves by the glyph's
        // advance, so after the loop `advance` is the whole word's width.
        word.glyphs.push_back(
            {infos[i].codepoint, word.advance + positions[i].x_offset, static_cast<double>(positions[i].y_offset)});
        word.advance += positions[i].x_advance;
    }
    return word;
}

}  // namespace velmora::artgen
