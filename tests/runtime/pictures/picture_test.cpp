// A picture drawn for several densities shows the version the screen needs and decodes only that.
#include <gtest/gtest.h>

#include <QImage>
#include <array>

#include "runtime/qt/pictures/picture.h"

namespace velmora::runtime {
namespace {

// Versions whose size tells their density (10 x 5 pixels at the standard density), each counting
// how often it is decoded.
class CountedVersions {
public:
    Picture::Decode decoder(int density) {
        return [this, density] {
            ++decoded[static_cast<std::size_t>(density - 1)];
            return QImage(10 * density, 5 * density, QImage::Format_RGB32);
        };
    }
    Picture all() { return Picture(decoder(1), decoder(2), decoder(3)); }

    std::array<int, 3> decoded{};
};

struct RatioCase {
    double device_pixel_ratio;
    int density;
};

class PictureForScreen : public testing::TestWithParam<RatioCase> {};

TEST_P(PictureForScreen, ShowsTheVersionForTheRatioAtTheSameLogicalSizeAndDecodesOnlyIt) {
    const auto [ratio, density] = GetParam();
    CountedVersions versions;
    const Picture picture = versions.all();
    for (int draw = 0; draw < 2; ++draw) {
        const QImage& image = picture.image(ratio);
        EXPECT_EQ(image.width(), 10 * density);
        EXPECT_EQ(image.devicePixelRatio(), density);
        EXPECT_EQ(image.deviceIndependentSize(), QSizeF(10, 5));
    }
    std::array<int, 3> expected{};
    expected[static_cast<std::size_t>(density - 1)] = 1;
    EXPECT_EQ(versions.decoded, expected) << "decoded at 1x, 2x, 3x";
}

// 1x up to a ratio of 1, 2x up to 2, 3x above; between them the next larger version, scaled down.
INSTANTIATE_TEST_SUITE_P(Ratios, PictureForScreen,
                         testing::Values(RatioCase{0.75, 1}, RatioCase{1.0, 1}, RatioCase{1.25, 2}, RatioCase{1.5, 2},
                                         RatioCase{2.0, 2}, RatioCase{2.5, 3}, RatioCase{3.0, 3}, RatioCase{4.0, 3}));

TEST(PictureForScreen, WithoutTheVersionForTheRatioShowsTheNextLargerElseTheLargest) {
    CountedVersions versions;
    const Picture standard_and_triple(versions.decoder(1), {}, versions.decoder(3));
    EXPECT_EQ(standard_and_triple.image(1.5).devicePixelRatio(), 3);
    const Picture standard_only(versions.decoder(1));
    EXPECT_EQ(standard_only.image(2.0).devicePixelRatio(), 1);
    EXPECT_EQ(standard_only.image(2.0).width(), 10);
}

TEST(PictureForScreen, AScreenOfAnotherDensityDecodesItsOwnVersionToo) {
    CountedVersions versions;
    const Picture picture = versions.all();
    picture.image(1.0);
    picture.image(2.0);
    picture.image(1.0);
    EXPECT_EQ(versions.decoded, (std::array<int, 3>{1, 1, 0}));
}

}  // namespace
}  // namespace velmora::runtime
