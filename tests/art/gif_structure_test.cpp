/*
 * Checks each of the four stored button GIFs block by block. It covers the screen size and global
 * table, a single graphic control extension before a single image, an uninterlaced full-screen
 * image, and index 255 used exactly outside the button rectangle. The fixture parses the picture's
 * file afresh for every test, and each test runs once per picture, named by test_name_of.
 */
#include <gtest/gtest.h>

#include "art_files.h"
#include "button_pictures.h"
#include "gif_file.h"

namespace velmora::art_test {
namespace {

class GifStructure : public testing::TestWithParam<ButtonFile> {
protected:
    const ButtonFile& picture() const { return GetParam(); }
    GifFile gif = parse_gif(read_bytes(committed_art(GetParam().name)));
};

TEST_P(GifStructure, ScreenIsThePictureSizeWithAFull256EntryTableEndingInWhite) {
    EXPECT_EQ(gif.signature, "GIF89a");
    EXPECT_EQ(gif.width, picture().width);
    EXPECT_EQ(gif.height, picture().height);
    // Global table present, 8 bits per primary, unsorted, 2^(7+1) entries.
    EXPECT_EQ(gif.packed, 0xF7);
    EXPECT_EQ(gif.background_index, 0);
    EXPECT_EQ(gif.aspect_ratio, 0);
    ASSERT_EQ(gif.global_table.size(), 256U);
    // Entry 255 is also the transparent index that the control block must name.
    EXPECT_EQ(gif.global_table[255], (Colour{255, 255, 255}));
}

TEST_P(GifStructure, HoldsOnlyOneGraphicControlExtensionThenOneImage) {
    // The extension must come before the image, because a graphic control applies to the image
    // that follows it.
    EXPECT_EQ(gif.block_order, (std::vector<char>{'E', 'I', ';'}));
    EXPECT_EQ(gif.extension_labels, (std::vector<std::uint8_t>{0xF9}));
    ASSERT_EQ(gif.controls.size(), 1U);
    // Disposal 0, no user input, transparent-colour flag set.
    EXPECT_EQ(gif.controls[0].packed, 0x01);
    EXPECT_EQ(gif.controls[0].delay, 0);
    EXPECT_EQ(gif.controls[0].transparent_index, 255);
    EXPECT_FALSE(gif.bytes_after_trailer);
}

TEST_P(GifStructure, ImageCoversTheScreenUninterlacedWithoutLocalTable) {
    ASSERT_EQ(gif.images.size(), 1U);
    const GifImage& image = gif.images[0];
    EXPECT_EQ(image.left, 0);
    EXPECT_EQ(image.top, 0);
    EXPECT_EQ(image.width, picture().width);
    EXPECT_EQ(image.height, picture().height);
    EXPECT_EQ(image.packed, 0x00);
    // Eight-bit codes match the 256-entry global table.
    EXPECT_EQ(image.minimum_code_size, 8);
    // There is one index per pixel, so the LZW data must decode to exactly the screen's size.
    EXPECT_EQ(image.indices.size(), static_cast<std::size_t>(picture().width * picture().height));
}

// Index 255 is the transparent colour and nothing else: every pixel of the
// margin has it and no pixel of the button rectangle does.
TEST_P(GifStructure, TransparentExactlyOutsideTheButtonRectangle) {
    ASSERT_EQ(gif.images.size(), 1U);
    int wrong_pixels = 0;
    for (int y = 0; y < picture().height; ++y) {
        for (int x = 0; x < picture().width; ++x) {
            const bool transparent = gif.index_at(x, y) == 255;
            // A mismatch is either a transparent pixel inside the rectangle or an opaque one
            // outside it.
            if (transparent == picture().in_button(x, y)) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << (transparent ? "" : "not ") << "transparent";
                // The test stops after eleven reported pixels, so a wholly wrong picture does not
                // flood the output.
                if (++wrong_pixels > 10) return;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ButtonPictures, GifStructure,
                         testing::Values(calculate_up, calculate_down, exit_up, exit_down),
                         [](const auto& info) { return test_name_of(info.param); });

}  // namespace
}  // namespace velmora::art_test
