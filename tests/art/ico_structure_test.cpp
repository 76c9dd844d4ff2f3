#include "art_files.h"
#include "ico_file.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace art_test {
namespace {

constexpr int iconSize = 32;

const std::vector<Colour> blackAndWhite{{0, 0, 0}, {255, 255, 255}};
const std::vector<Colour> standardSixteen{
    {0x00, 0x00, 0x00}, {0x80, 0x00, 0x00}, {0x00, 0x80, 0x00}, {0x80, 0x80, 0x00},
    {0x00, 0x00, 0x80}, {0x80, 0x00, 0x80}, {0x00, 0x80, 0x80}, {0xC0, 0xC0, 0xC0},
    {0x80, 0x80, 0x80}, {0xFF, 0x00, 0x00}, {0x00, 0xFF, 0x00}, {0xFF, 0xFF, 0x00},
    {0x00, 0x00, 0xFF}, {0xFF, 0x00, 0xFF}, {0x00, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF},
};

// What each of the three images must be, in directory order.
struct IconExpectation {
    int bitCount;
    int directoryColourCount;
    const std::vector<Colour>* palette;
    std::set<std::uint8_t> coloursDrawn;  // exactly the indices that visible pixels use
};

const std::vector<IconExpectation> expectedImages{
    {1, 2, &blackAndWhite, {0, 1}},
    {4, 8, &standardSixteen, {0, 9, 15}},            // black, red, white
    {4, 16, &standardSixteen, {0, 1, 8, 9, 15}},     // black, dark red, grey, red, white
};

std::uint32_t expectedResourceSize(const IconExpectation& image) {
    const auto paletteBytes = static_cast<std::uint32_t>(image.palette->size() * 4);
    const auto colourBytes = static_cast<std::uint32_t>(dibRowBytes(iconSize, image.bitCount) * iconSize);
    const auto maskBytes = static_cast<std::uint32_t>(dibRowBytes(iconSize, 1) * iconSize);
    return 40 + paletteBytes + colourBytes + maskBytes;
}

// The visible shape of an image: '#' for a drawn pixel, '.' for a transparent one.
std::vector<std::string> shapeOf(const IcoBitmap& bitmap) {
    std::vector<std::string> rows(iconSize, std::string(iconSize, '.'));
    for (int y = 0; y < iconSize; ++y) {
        for (int x = 0; x < iconSize; ++x) {
            rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = bitmap.transparentAt(x, y) ? '.' : '#';
        }
    }
    return rows;
}

class IcoStructure : public ::testing::Test {
protected:
    IcoFile ico = parseIco(readBytes(committedArt("app.ico")));
};

TEST_F(IcoStructure, DirectoryListsThree32By32ImagesInTheirOrder) {
    EXPECT_EQ(ico.reserved, 0);
    EXPECT_EQ(ico.type, 1);
    ASSERT_EQ(ico.entries.size(), expectedImages.size());
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(expectedImages.size());
    for (std::size_t i = 0; i < expectedImages.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i + 1));
        const IcoDirectoryEntry& entry = ico.entries[i];
        EXPECT_EQ(entry.width, iconSize);
        EXPECT_EQ(entry.height, iconSize);
        EXPECT_EQ(entry.colourCount, expectedImages[i].directoryColourCount);
        EXPECT_EQ(entry.reserved, 0);
        EXPECT_EQ(entry.planes, 1);
        EXPECT_EQ(entry.bitCount, expectedImages[i].bitCount);
        EXPECT_EQ(entry.bytesInResource, expectedResourceSize(expectedImages[i]));
        // The images follow the directory back to back, and the file ends with the last one.
        EXPECT_EQ(entry.imageOffset, offset);
        EXPECT_EQ(ico.bitmaps[i].endOffset, entry.imageOffset + entry.bytesInResource);
        offset += entry.bytesInResource;
    }
    EXPECT_EQ(ico.fileSize, offset);
}

TEST_F(IcoStructure, EachImageIsABottomUpBitmapWithItsPaletteAndAndMask) {
    ASSERT_EQ(ico.bitmaps.size(), expectedImages.size());
    for (std::size_t i = 0; i < expectedImages.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i + 1));
        const IcoBitmap& bitmap = ico.bitmaps[i];
        EXPECT_EQ(bitmap.headerSize, 40U);
        EXPECT_EQ(bitmap.width, iconSize);
        EXPECT_EQ(bitmap.height, 2 * iconSize);  // colour bits and mask stacked
        EXPECT_EQ(bitmap.planes, 1);
        EXPECT_EQ(bitmap.bitCount, expectedImages[i].bitCount);
        EXPECT_EQ(bitmap.compression, 0U);
        EXPECT_EQ(bitmap.palette, *expectedImages[i].palette);
        EXPECT_EQ(bitmap.paletteReserved, std::vector<std::uint8_t>(bitmap.palette.size(), 0));
        EXPECT_EQ(bitmap.maskBits.size(), 4U * iconSize);
    }
}

TEST_F(IcoStructure, EachImageDrawsInExactlyItsOwnColoursAndLeavesMaskedPixelsBlack) {
    ASSERT_EQ(ico.bitmaps.size(), expectedImages.size());
    for (std::size_t i = 0; i < expectedImages.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i + 1));
        std::set<std::uint8_t> drawn;
        for (int y = 0; y < iconSize; ++y) {
            for (int x = 0; x < iconSize; ++x) {
                if (ico.bitmaps[i].transparentAt(x, y)) {
                    // Colour 0 under a set mask bit leaves the screen unchanged.
                    EXPECT_EQ(ico.bitmaps[i].indexAt(x, y), 0) << "at (" << x << ", " << y << ")";
                } else {
                    drawn.insert(ico.bitmaps[i].indexAt(x, y));
                }
            }
        }
        EXPECT_EQ(drawn, expectedImages[i].coloursDrawn);
    }
}

// Reading across the dial's third row and down its eighth column: the margin,
// the black outline, the 2-pixel band, the black inner line and the white
// dial, 21 pixels wide and 22 high, then the same frame on the far side.
TEST_F(IcoStructure, PlainImagesFrameA21By22DialInOutlineBandAndInnerLine) {
    const std::vector<std::pair<std::size_t, std::map<int, char>>> plainImages{
        {0, {{0, 'K'}, {1, 'W'}}},            // the band shows white
        {1, {{0, 'K'}, {9, 'R'}, {15, 'W'}}},
    };
    const std::map<std::size_t, std::string> bandOf{{0, "WW"}, {1, "RR"}};
    for (const auto& [image, names] : plainImages) {
        SCOPED_TRACE("image " + std::to_string(image + 1));
        const IcoBitmap& bitmap = ico.bitmaps.at(image);
        const auto at = [&](int x, int y) { return bitmap.transparentAt(x, y) ? 'T' : names.at(bitmap.indexAt(x, y)); };
        std::string row;
        std::string column;
        for (int i = 0; i < iconSize; ++i) {
            row += at(i, 7);
            column += at(7, i);
        }
        const std::string band = bandOf.at(image);
        EXPECT_EQ(row, "TK" + band + "K" + std::string(21, 'W') + "K" + band + "KTT");
        EXPECT_EQ(column, "TK" + band + "K" + std::string(22, 'W') + "K" + band + "KT");
    }
}

// The shaded image shows the plain clock one pixel higher, with a grey shadow
// of its outline two pixels to the right and below, filling those margins.
TEST_F(IcoStructure, AllThreeImagesShowTheSameClock) {
    ASSERT_EQ(ico.bitmaps.size(), 3U);
    const auto plain = shapeOf(ico.bitmaps[0]);
    EXPECT_EQ(shapeOf(ico.bitmaps[1]), plain);
    const IcoBitmap& shaded = ico.bitmaps[2];
    constexpr std::uint8_t grey = 8;
    for (int y = 0; y < iconSize; ++y) {
        for (int x = 0; x < iconSize; ++x) {
            const auto plainAt = [&](int px, int py) {
                return px >= 0 && py >= 0 && px < iconSize && py < iconSize &&
                       plain[static_cast<std::size_t>(py)][static_cast<std::size_t>(px)] == '#';
            };
            const bool clock = plainAt(x, y + 1);
            const bool shadow = !clock && plainAt(x - 2, y - 1);
            const char expected = clock ? 'C' : shadow ? 'S' : 'T';
            const char actual = shaded.transparentAt(x, y) ? 'T' : shaded.indexAt(x, y) == grey ? 'S' : 'C';
            EXPECT_EQ(actual, expected) << "at (" << x << ", " << y << ")";
        }
    }
    for (const auto& [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}}) {
        EXPECT_TRUE(ico.bitmaps[0].transparentAt(x, y)) << "corner (" << x << ", " << y << ")";
    }
}

}  // namespace
}  // namespace art_test
