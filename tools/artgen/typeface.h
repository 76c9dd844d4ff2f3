#pragma once

#include "alpha_map.h"
#include "vertical_scale.h"

#include <string>
#include <string_view>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace artgen {

// Where and how large a line of text is drawn.
struct LineGeometry {
    double penX{};            // column where the first glyph's origin sits
    int baselineRow{};        // last pixel row above the baseline
    double horizontalRate{};  // pixels per font unit across
    VerticalScale vertical;   // font units to pixels upwards
};

// One outline font opened with FreeType. Glyph outlines are taken unscaled in
// font units and placed on the pixel grid here, so that the word's heights
// and width can be fitted exactly; FreeType then renders them antialiased.
class Typeface {
public:
    explicit Typeface(const std::string& fontPath);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    // Bottom and top of the glyph's exact bounding box, in font units above the baseline.
    struct VerticalExtent {
        long bottom;
        long top;
    };
    VerticalExtent glyphExtent(char32_t character);

    AlphaMap renderLine(std::string_view text, const LineGeometry& geometry, int width, int height);

private:
    void loadOutline(char32_t character);
    void placeOutline(const LineGeometry& geometry, double penX);
    void copyBitmap(AlphaMap& layer, int baselineRow) const;

    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
};

}  // namespace artgen
