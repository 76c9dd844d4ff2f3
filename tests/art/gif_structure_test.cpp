#include "art_files.h"
#include "button_pictures.h"
#include "gif_file.h"

#include <gtest/gtest.h>

namespace art_test {
namespace {

class GifStructure : public ::testing::TestWithParam<ButtonFile> {
protected:
    const ButtonFile& picture() const { return GetParam(); }
    GifFile gif = parseGif(readBytes(committedArt(GetParam().name)));
};

TEST_P(GifStructure, ScreenIsThePictureSizeWithAFull256EntryTableEndingInWhite) {
    EXPECT_EQ(gif.signature, "GIF89a");
    EXPECT_EQ(gif.width, picture().width);
    EXPECT_EQ(gif.height, picture().height);
    // Global table present, 8 bits per primary, unsorted, 2^(7+1) entries.
    EXPECT_EQ(gif.packed, 0xF7);
    EXPECT_EQ(gif.backgroundIndex, 0);
    EXPECT_EQ(gif.aspectRatio, 0);
    ASSERT_EQ(gif.globalTable.size(), 256U);
    EXPECT_EQ(gif.globalTable[255], (Colour{255, 255, 255}));
}

TEST_P(GifStructure, HoldsOnlyOneGraphicControlExtensionThenOneImage) {
    EXPECT_EQ(gif.blockOrder, (std::vector<char>{'E', 'I', ';'}));
    EXPECT_EQ(gif.extensionLabels, (std::vector<std::uint8_t>{0xF9}));
    ASSERT_EQ(gif.controls.size(), 1U);
    // Disposal 0, no user input, transparent-colour flag set.
    EXPECT_EQ(gif.controls[0].packed, 0x01);
    EXPECT_EQ(gif.controls[0].delay, 0);
    EXPECT_EQ(gif.controls[0].transparentIndex, 255);
    EXPECT_FALSE(gif.bytesAfterTrailer);
}

TEST_P(GifStructure, ImageCoversTheScreenUninterlacedWithoutLocalTable) {
    ASSERT_EQ(gif.images.size(), 1U);
    const GifImage& image = gif.images[0];
    EXPECT_EQ(image.left, 0);
    EXPECT_EQ(image.top, 0);
    EXPECT_EQ(image.width, picture().width);
    EXPECT_EQ(image.height, picture().height);
    EXPECT_EQ(image.packed, 0x00);
    EXPECT_EQ(image.minimumCodeSize, 8);
    EXPECT_EQ(image.indices.size(), static_cast<std::size_t>(picture().width * picture().height));
}

// Index 255 is the transparent colour and nothing else: every pixel of the
// margin has it and no pixel of the button rectangle does.
TEST_P(GifStructure, TransparentExactlyOutsideTheButtonRectangle) {
    ASSERT_EQ(gif.images.size(), 1U);
    int wrongPixels = 0;
    for (int y = 0; y < picture().height; ++y) {
        for (int x = 0; x < picture().width; ++x) {
            const bool transparent = gif.indexAt(x, y) == 255;
            if (transparent == picture().inButton(x, y)) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << (transparent ? "" : "not ")
                              << "transparent";
                if (++wrongPixels > 10) {
                    return;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ButtonPictures, GifStructure,
                         ::testing::Values(calculateUp, calculateDown, exitUp, exitDown),
                         [](const auto& info) { return testNameOf(info.param); });

}  // namespace
}  // namespace art_test
