#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/artgen/alpha_map.h"
#include "tools/artgen/vertical_scale.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace velmora::artgen {

// Where and how large a line of text is drawn.
struct LineGeometry {
    double pen_x{};            // column where the first glyph's origin sits
    int baseline_row{};        // last pixel row above the baseline
    double horizontal_rate{};  // pixels per font unit across
    VerticalScale vertical;    // font units to pixels upwards
};

// One outline font opened with FreeType. Glyph outlines are taken unscaled in
// font units and placed on the pixel grid here, so that the word's heights
// and width can be fitted exactly; FreeType then renders them antialiased.
class Typeface {
public:
    // `face_index` picks one face of a collection (a .ttc file holds several).
    explicit Typeface(const std::string& font_path, long face_index = 0);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    // Bottom and top of the glyph's exact bounding box, in font units above the baseline.
    struct VerticalExtent {
        long bottom;
        long top;
    };
    VerticalExtent glyph_extent(char32_t character);

    AlphaMap render_line(std::string_view text, const LineGeometry& geometry, int width, int height);

    // A glyph of a shaped run, by its index in the font, with its place in font units: its origin
    // `x` from the run's start and `y` above the baseline.
    struct PlacedGlyph {
        unsigned index;
        double x;
        double y;
    };
    // Draws glyphs placed by a shaper, scaled linearly by `horizontal_rate` and `vertical_rate`
    // pixels per font unit, from column `pen_x`, standing on `baseline_row`; or, for letters drawn
    // in the same lettering as the English words, upwards by `vertical` instead.
    struct RunGeometry {
        double pen_x{};
        int baseline_row{};
        double horizontal_rate{};
        double vertical_rate{};
        std::optional<VerticalScale> vertical;
    };
    AlphaMap render_glyphs(const std::vector<PlacedGlyph>& glyphs, const RunGeometry& geometry, int width, int height);
    VerticalExtent glyph_index_extent(unsigned index);

    // The height the font's designer gives its capitals, in font units, from its OS/2 table: for a
    // script without capitals, the height its letters are designed to stand beside Latin capitals at.
    double designed_cap_height() const;
    std::string path() const { return path_; }
    std::string family_name() const;
    FT_FaceRec_* freetype_face() const { return face_; }

private:
    void load_glyph_outline(unsigned index);
    void load_outline(char32_t character);
    void place_outline(const LineGeometry& geometry, double pen_x);
    void copy_bitmap(AlphaMap& layer, int baseline_row) const;

    std::string path_;
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
};

}  // namespace velmora::artgen
