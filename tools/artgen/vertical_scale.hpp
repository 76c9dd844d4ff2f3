#pragma once

namespace artgen {

// Maps heights in font units to pixels so that the baseline, the x-height and
// the cap height all fall exactly on pixel boundaries, as a hinter's alignment
// zones would: linear from the baseline to the x-height, linear again from the
// x-height to the cap height, and on at the capitals' rate above them.
class VerticalScale {
public:
    VerticalScale(double xHeightUnits, int xHeightPixels, double capHeightUnits, int capHeightPixels)
        : xHeightUnits_(xHeightUnits),
          xHeightPixels_(xHeightPixels),
          capHeightUnits_(capHeightUnits),
          capHeightPixels_(capHeightPixels) {}

    // Pixels per font unit for the capitals as a whole; the natural horizontal rate.
    double capitalRate() const { return capHeightPixels_ / capHeightUnits_; }

    double toPixels(double units) const {
        if (units <= xHeightUnits_) {
            return units * (xHeightPixels_ / xHeightUnits_);
        }
        if (units <= capHeightUnits_) {
            const double upperRate = (capHeightPixels_ - xHeightPixels_) / (capHeightUnits_ - xHeightUnits_);
            return xHeightPixels_ + (units - xHeightUnits_) * upperRate;
        }
        return capHeightPixels_ + (units - capHeightUnits_) * capitalRate();
    }

private:
    double xHeightUnits_;
    double xHeightPixels_;
    double capHeightUnits_;
    double capHeightPixels_;
};

}  // namespace artgen
