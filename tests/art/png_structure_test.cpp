#include <gtest/gtest.h>
#include <utility>

#include "art_files.h"
#include "button_pictures.h"
#include "png_file.h"

namespace velmora::art_test {
namespace {

class PngStructure : public testing::TestWithParam<ButtonFile> {
protected:
    const ButtonFile& picture() const { return GetParam(); }
    PngFile png = parse_png(read_bytes(committed_art(GetParam().name)));
};

TEST_P(PngStructure, IsTheDesignScaledIn8BitColourWithAlpha) {
    EXPECT_EQ(png.width, static_cast<std::uint32_t>(picture().width));
    EXPECT_EQ(png.height, static_cast<std::uint32_t>(picture().height));
    EXPECT_EQ(png.bit_depth, 8);
    EXPECT_EQ(png.colour_type, 6) << "not red, green, blue and alpha";
    EXPECT_EQ(png.interlace, 0);
}

// Nothing that changes from run to run (a time, a text, a software version) may enter the file.
TEST_P(PngStructure, HoldsTheHeaderTheColourSpaceAndTheImageOnly) {
    ASSERT_GE(png.chunk_types.size(), 3U);
    EXPECT_EQ(png.chunk_types.front(), "IHDR");
    EXPECT_EQ(png.chunk_types.back(), "IEND");
    for (std::size_t i = 1; i + 1 < png.chunk_types.size(); ++i)
        EXPECT_TRUE(png.chunk_types[i] == "IDAT" || png.chunk_types[i] == "sRGB") << png.chunk_types[i];
    EXPECT_FALSE(png.bytes_after_end);
}

// The button rectangle is wholly opaque and the margin round it wholly transparent, with nothing
// half-seen between them: the rectangle and margins of the standard picture, scaled exactly.
TEST_P(PngStructure, OpaqueExactlyInsideTheButtonRectangle) {
    ASSERT_EQ(png.pixels.size(), static_cast<std::size_t>(picture().width) * picture().height);
    int wrong_pixels = 0;
    for (int y = 0; y < picture().height; ++y) {
        for (int x = 0; x < picture().width; ++x) {
            const int expected = picture().in_button(x, y) ? 255 : 0;
            if (std::cmp_not_equal(png.at(x, y).a, expected)) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") has alpha " << int{png.at(x, y).a};
                if (++wrong_pixels > 10) return;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DenseButtonPictures, PngStructure, testing::ValuesIn(dense_button_files()),
                         [](const auto& info) { return test_name_of(info.param); });

}  // namespace
}  // namespace velmora::art_test
