#include "typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BBOX_H
#include FT_OUTLINE_H

#include <cmath>
#include <stdexcept>

namespace artgen {
namespace {

void check(FT_Error error, const std::string& what) {
    if (error != 0) {
        throw std::runtime_error("FreeType: " + what + " failed (error " + std::to_string(error) + ")");
    }
}

// FreeType's outline coordinates are in 1/64 pixel.
FT_Pos toOutlineUnits(double pixels) { return static_cast<FT_Pos>(std::lround(pixels * 64.0)); }

}  // namespace

Typeface::Typeface(const std::string& fontPath) {
    check(FT_Init_FreeType(&library_), "initialisation");
    const FT_Error error = FT_New_Face(library_, fontPath.c_str(), 0, &face_);
    if (error != 0) {
        FT_Done_FreeType(library_);
        check(error, "opening " + fontPath);
    }
}

Typeface::~Typeface() {
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

void Typeface::loadOutline(char32_t character) {
    // Unscaled and unhinted: the outline comes in font units, untouched.
    check(FT_Load_Char(face_, character, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP),
          "loading a glyph");
    if (face_->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        throw std::runtime_error("FreeType: the font has no outline for a glyph");
    }
}

Typeface::VerticalExtent Typeface::glyphExtent(char32_t character) {
    loadOutline(character);
    FT_BBox box{};
    check(FT_Outline_Get_BBox(&face_->glyph->outline, &box), "measuring a glyph");
    return {box.yMin, box.yMax};
}

void Typeface::placeOutline(const LineGeometry& geometry, double penX) {
    FT_Outline& outline = face_->glyph->outline;
    for (int i = 0; i < outline.n_points; ++i) {
        FT_Vector& point = outline.points[i];
        point.x = toOutlineUnits(penX + static_cast<double>(point.x) * geometry.horizontalRate);
        point.y = toOutlineUnits(geometry.vertical.toPixels(static_cast<double>(point.y)));
    }
}

void Typeface::copyBitmap(AlphaMap& layer, int baselineRow) const {
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        throw std::runtime_error("FreeType: expected an 8-bit grey glyph bitmap");
    }
    // bitmap_top counts rows above the baseline, so its first row sits that far above.
    const int firstRow = baselineRow + 1 - slot->bitmap_top;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        for (unsigned column = 0; column < bitmap.width; ++column) {
            layer.accumulate(slot->bitmap_left + static_cast<int>(column), firstRow + static_cast<int>(row),
                             line[column] / 255.0);
        }
    }
}

AlphaMap Typeface::renderLine(std::string_view text, const LineGeometry& geometry, int width, int height) {
    AlphaMap layer(width, height);
    double penX = geometry.penX;
    for (const char character : text) {
        loadOutline(static_cast<unsigned char>(character));
        const double advance = static_cast<double>(face_->glyph->metrics.horiAdvance) * geometry.horizontalRate;
        placeOutline(geometry, penX);
        check(FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL), "rendering a glyph");
        copyBitmap(layer, geometry.baselineRow);
        penX += advance;
    }
    return layer;
}

}  // namespace artgen
