#pragma once

namespace velmora::artgen {

// Heights of a font's alignment lines in font units, measured from glyph boxes.
struct FontHeights {
    double round_bottom{};  // how far round letters dip below the baseline (negative)
    double x_height{};      // top of flat lower-case letters
    double round_x_top{};   // top of round lower-case letters, a little above the x-height
    double cap_height{};    // top of flat capitals
};

// Maps heights in font units to pixels the way a hinter's alignment zones do
// at small sizes: the baseline, the x-height and the cap height fall exactly on
// pixel boundaries, the small overshoots of round letters are flattened onto
// them, and ascenders stop at the cap height, so the word keeps to its rows
// with crisp tops and bottoms. Between the lines the mapping is linear.
class VerticalScale {
public:
    VerticalScale(const FontHeights& heights, int x_height_pixels, int cap_height_pixels)
        : heights_(heights), x_height_pixels_(x_height_pixels), cap_height_pixels_(cap_height_pixels) {}

    // Pixels per font unit of the capitals as a whole; the natural horizontal rate.
    double capital_rate() const { return cap_height_pixels_ / heights_.cap_height; }

    double to_pixels(double units) const {
        const double lower_rate = x_height_pixels_ / heights_.x_height;
        if (units < heights_.round_bottom) return (units - heights_.round_bottom) * lower_rate;
        if (units <= 0.0) return 0.0;
        if (units <= heights_.x_height) return units * lower_rate;
        if (units <= heights_.round_x_top) return x_height_pixels_;
        if (units <= heights_.cap_height) {
            const double upper_rate =
                (cap_height_pixels_ - x_height_pixels_) / (heights_.cap_height - heights_.round_x_top);
            return x_height_pixels_ + (units - heights_.round_x_top) * upper_rate;
        }
        return cap_height_pixels_;
    }

private:
    FontHeights heights_;
    double x_height_pixels_;
    double cap_height_pixels_;
};

}  // namespace velmora::artgen
