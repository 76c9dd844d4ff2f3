#pragma once

namespace artgen {

// Heights of a font's alignment lines in font units, measured from glyph boxes.
struct FontHeights {
    double roundBottom{};  // how far round letters dip below the baseline (negative)
    double xHeight{};      // top of flat lower-case letters
    double roundXTop{};    // top of round lower-case letters, a little above the x-height
    double capHeight{};    // top of flat capitals
};

// Maps heights in font units to pixels the way a hinter's alignment zones do
// at small sizes: the baseline, the x-height and the cap height fall exactly on
// pixel boundaries, the small overshoots of round letters are flattened onto
// them, and ascenders stop at the cap height, so the word keeps to its rows
// with crisp tops and bottoms. Between the lines the mapping is linear.
class VerticalScale {
public:
    VerticalScale(const FontHeights& heights, int xHeightPixels, int capHeightPixels)
        : heights_(heights), xHeightPixels_(xHeightPixels), capHeightPixels_(capHeightPixels) {}

    // Pixels per font unit of the capitals as a whole; the natural horizontal rate.
    double capitalRate() const { return capHeightPixels_ / heights_.capHeight; }

    double toPixels(double units) const {
        const double lowerRate = xHeightPixels_ / heights_.xHeight;
        if (units < heights_.roundBottom) {
            return (units - heights_.roundBottom) * lowerRate;
        }
        if (units <= 0.0) {
            return 0.0;
        }
        if (units <= heights_.xHeight) {
            return units * lowerRate;
        }
        if (units <= heights_.roundXTop) {
            return xHeightPixels_;
        }
        if (units <= heights_.capHeight) {
            const double upperRate = (capHeightPixels_ - xHeightPixels_) / (heights_.capHeight - heights_.roundXTop);
            return xHeightPixels_ + (units - heights_.roundXTop) * upperRate;
        }
        return capHeightPixels_;
    }

private:
    FontHeights heights_;
    double xHeightPixels_;
    double capHeightPixels_;
};

}  // namespace artgen
