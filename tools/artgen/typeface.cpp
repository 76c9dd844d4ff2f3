/*
 * Wraps one FreeType library and face and places outlines on the pixel grid itself. Each glyph is
 * loaded unscaled and unhinted in font units, and every outline point is moved to its final pixel
 * place in 26.6 fixed point. FreeType then rasterises it into a grey bitmap that is added into an
 * AlphaMap. The face has one glyph slot, so each load replaces the previous glyph; it must be
 * placed and rendered before the next load.
 */
#include "tools/artgen/typeface.h"

#include <cmath>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BBOX_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

namespace velmora::artgen {
namespace {

void check(FT_Error error, const std::string& what) {
    if (error != 0) throw std::runtime_error("FreeType: " + what + " failed (error " + std::to_string(error) + ")");
}

// FreeType's outline coordinates are in 1/64 pixel.
FT_Pos to_outline_units(double pixels) { return static_cast<FT_Pos>(std::lround(pixels * 64.0)); }

}  // namespace

Typeface::Typeface(const std::string& font_path, long face_index) : path_(font_path) {
    check(FT_Init_FreeType(&library_), "initialisation");
    const FT_Error error = FT_New_Face(library_, font_path.c_str(), face_index, &face_);
    // A constructor that throws runs no destructor, so the library is released here before the
    // error is thrown.
    if (error != 0) {
        FT_Done_FreeType(library_);
        check(error, "opening " + font_path);
    }
}

Typeface::~Typeface() {
    // The face is released before the library that owns it.
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

void Typeface::load_outline(char32_t character) {
    // Unscaled and unhinted: the outline comes in font units, untouched.
    check(FT_Load_Char(face_, character, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), "loading a glyph");
    if (face_->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        throw std::runtime_error("FreeType: the font has no outline for a glyph");
}

Typeface::VerticalExtent Typeface::glyph_extent(char32_t character) {
    load_outline(character);
    FT_BBox box{};
    check(FT_Outline_Get_BBox(&face_->glyph->outline, &box), "measuring a glyph");
    return {box.yMin, box.yMax};
}

void Typeface::place_outline(const LineGeometry& geometry, double pen_x) {
    FT_Outline& outline = face_->glyph->outline;
    for (int i = 0; i < outline.n_points; ++i) {
        FT_Vector& point = outline.points[i];
        // Points are overwritten in place: x becomes the pen plus the scaled font-unit x, and y
        // goes through the vertical scale, both in 1/64 pixel.
        point.x = to_outline_units(pen_x + static_cast<double>(point.x) * geometry.horizontal_rate);
        point.y = to_outline_units(geometry.vertical.to_pixels(static_cast<double>(point.y)));
    }
}

void Typeface::copy_bitmap(AlphaMap& layer, int baseline_row) const {
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        throw std::runtime_error("FreeType: expected an 8-bit grey glyph bitmap");
    // bitmap_top counts rows above the baseline, so its first row sits that far above.
    const int first_row = baseline_row + 1 - slot->bitmap_top;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        // Rows are stepped by pitch, not width, since FreeType may pad each row; the ptrdiff_t
        // cast keeps the product signed.
        const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        for (unsigned column = 0; column < bitmap.width; ++column) {
            layer.accumulate(slot->bitmap_left + static_cast<int>(column), first_row + static_cast<int>(row),
                             line[column] / 255.0);
        }
    }
}

AlphaMap Typeface::render_line(std::string_view text, const LineGeometry& geometry, int width, int height) {
    AlphaMap layer(width, height);
    double pen_x = geometry.pen_x;
    for (const char character : text) {
        // Each byte is looked up as its own character code, so text maps glyph for glyph only
        // where every character is one byte.
        load_outline(static_cast<unsigned char>(character));
        // With FT_LOAD_NO_SCALE horiAdvance is in font units; times the horizontal rate it is the
        // pen's step in pixels.
        const double advance = static_cast<double>(face_->glyph->metrics.horiAdvance) * geometry.horizontal_rate;
        place_outline(geometry, pen_x);
        check(FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL), "rendering a glyph");
        copy_bitmap(layer, geometry.baseline_row);
        pen_x += advance;
    }
    return layer;
}

void Typeface::load_glyph_outline(unsigned index) {
    check(FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), "loading a glyph");
    if (face_->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        throw std::runtime_error("FreeType: " + path_ + " has no outline for glyph " + std::to_string(index));
}

Typeface::VerticalExtent Typeface::glyph_index_extent(unsigned index) {
    load_glyph_outline(index);
    FT_BBox box{};
    check(FT_Outline_Get_BBox(&face_->glyph->outline, &box), "measuring a glyph");
    return {box.yMin, box.yMax};
}

std::string Typeface::family_name() const { return face_->family_name ? face_->family_name : ""; }

double Typeface::designed_cap_height() const {
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
    // sCapHeight exists only from OS/2 table version 2, so older tables and non-positive values
    // are refused rather than guessed.
    if (os2 == nullptr || os2->version < 2 || os2->sCapHeight <= 0)
        throw std::runtime_error(path_ + " does not give its capitals' height");
    return os2->sCapHeight;
}

AlphaMap Typeface::render_glyphs(const std::vector<PlacedGlyph>& glyphs, const RunGeometry& geometry, int width,
                                 int height) {
    AlphaMap layer(width, height);
    const auto upwards = [&geometry](double units) {
        // Without a vertical scale, heights are the font units times the vertical rate.
        return geometry.vertical ? geometry.vertical->to_pixels(units) : units * geometry.vertical_rate;
    };
    for (const PlacedGlyph& glyph : glyphs) {
        load_glyph_outline(glyph.index);
        FT_Outline& outline = face_->glyph->outline;
        for (int i = 0; i < outline.n_points; ++i) {
            FT_Vector& point = outline.points[i];
            point.x =
                to_outline_units(geometry.pen_x + (glyph.x + static_cast<double>(point.x)) * geometry.horizontal_rate);
            point.y = to_outline_units(upwards(glyph.y + static_cast<double>(point.y)));
        }
        check(FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL), "rendering a glyph");
        copy_bitmap(layer, geometry.baseline_row);
    }
    return layer;
}

}  // namespace velmora::artgen
