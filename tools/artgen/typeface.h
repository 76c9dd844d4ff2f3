#pragma once

#include <string>
#include <string_view>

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
    explicit Typeface(const std::string& font_path);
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

private:
    void load_outline(char32_t character);
    void place_outline(const LineGeometry& geometry, double pen_x);
    void copy_bitmap(AlphaMap& layer, int baseline_row) const;

    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
};

}  // namespace velmora::artgen
