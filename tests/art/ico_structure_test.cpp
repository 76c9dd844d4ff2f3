#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "art_files.h"
#include "ico_file.h"

namespace velmora::art_test {
namespace {

constexpr int icon_size = 32;

const std::vector<Colour> black_and_white{{0, 0, 0}, {255, 255, 255}};
const std::vector<Colour> standard_sixteen{
    {0x00, 0x00, 0x00}, {0x80, 0x00, 0x00}, {0x00, 0x80, 0x00}, {0x80, 0x80, 0x00},
    {0x00, 0x00, 0x80}, {0x80, 0x00, 0x80}, {0x00, 0x80, 0x80}, {0xC0, 0xC0, 0xC0},
    {0x80, 0x80, 0x80}, {0xFF, 0x00, 0x00}, {0x00, 0xFF, 0x00}, {0xFF, 0xFF, 0x00},
    {0x00, 0x00, 0xFF}, {0xFF, 0x00, 0xFF}, {0x00, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF},
};

// What each of the three images must be, in directory order.
struct IconExpectation {
    int bit_count;
    int directory_colour_count;
    const std::vector<Colour>* palette;
    std::set<std::uint8_t> colours_drawn;  // exactly the indices that visible pixels use
};

const std::vector<IconExpectation> expected_images{
    {1, 2, &black_and_white, {0, 1}},
    {4, 8, &standard_sixteen, {0, 9, 15}},         // black, red, white
    {4, 16, &standard_sixteen, {0, 1, 8, 9, 15}},  // black, dark red, grey, red, white
};

std::uint32_t expected_resource_size(const IconExpectation& image) {
    const auto palette_bytes = static_cast<std::uint32_t>(image.palette->size() * 4);
    const auto colour_bytes = static_cast<std::uint32_t>(dib_row_bytes(icon_size, image.bit_count) * icon_size);
    const auto mask_bytes = static_cast<std::uint32_t>(dib_row_bytes(icon_size, 1) * icon_size);
    return 40 + palette_bytes + colour_bytes + mask_bytes;
}

// The visible shape of an image: '#' for a drawn pixel, '.' for a transparent one.
std::vector<std::string> shape_of(const IcoBitmap& bitmap) {
    std::vector<std::string> rows(icon_size, std::string(icon_size, '.'));
    for (int y = 0; y < icon_size; ++y)
        for (int x = 0; x < icon_size; ++x)
            rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = bitmap.transparent_at(x, y) ? '.' : '#';
    return rows;
}

class IcoStructure : public testing::Test {
protected:
    IcoFile ico = parse_ico(read_bytes(committed_art("app.ico")));
};

TEST_F(IcoStructure, DirectoryListsThree32By32ImagesInTheirOrder) {
    EXPECT_EQ(ico.reserved, 0);
    EXPECT_EQ(ico.type, 1);
    ASSERT_EQ(ico.entries.size(), expected_images.size());
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(expected_images.size());
    for (std::size_t i = 0; i < expected_images.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i + 1));
        const IcoDirectoryEntry& entry = ico.entries[i];
        EXPECT_EQ(entry.width, icon_size);
        EXPECT_EQ(entry.height, icon_size);
        EXPECT_EQ(entry.colour_count, expected_images[i].directory_colour_count);
        EXPECT_EQ(entry.reserved, 0);
        EXPECT_EQ(entry.planes, 1);
        EXPECT_EQ(entry.bit_count, expected_images[i].bit_count);
        EXPECT_EQ(entry.bytes_in_resource, expected_resource_size(expected_images[i]));
        // The images follow the directory back to back, and the file ends with the last one.
        EXPECT_EQ(entry.image_offset, offset);
        EXPECT_EQ(ico.bitmaps[i].end_offset, entry.image_offset + entry.bytes_in_resource);
        offset += entry.bytes_in_resource;
    }
    EXPECT_EQ(ico.file_size, offset);
}

TEST_F(IcoStructure, EachImageIsABottomUpBitmapWithItsPaletteAndAndMask) {
    ASSERT_EQ(ico.bitmaps.size(), expected_images.size());
    for (std::size_t i = 0; i < expected_images.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i + 1));
        const IcoBitmap& bitmap = ico.bitmaps[i];
        EXPECT_EQ(bitmap.header_size, 40U);
        EXPECT_EQ(bitmap.width, icon_size);
        EXPECT_EQ(bitmap.height, 2 * icon_size);  // colour bits and mask stacked
        EXPECT_EQ(bitmap.planes, 1);
        EXPECT_EQ(bitmap.bit_count, expected_images[i].bit_count);
        EXPECT_EQ(bitmap.compression, 0U);
        EXPECT_EQ(bitmap.palette, *expected_images[i].palette);
        EXPECT_EQ(bitmap.palette_reserved, std::vector<std::uint8_t>(bitmap.palette.size(), 0));
        EXPECT_EQ(bitmap.mask_bits.size(), 4U * icon_size);
    }
}

TEST_F(IcoStructure, EachImageDrawsInExactlyItsOwnColoursAndLeavesMaskedPixelsBlack) {
    ASSERT_EQ(ico.bitmaps.size(), expected_images.size());
    for (std::size_t i = 0; i < expected_images.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i + 1));
        std::set<std::uint8_t> drawn;
        for (int y = 0; y < icon_size; ++y) {
            for (int x = 0; x < icon_size; ++x) {
                if (ico.bitmaps[i].transparent_at(x, y)) {
                    // Colour 0 under a set mask bit leaves the screen unchanged.
                    EXPECT_EQ(ico.bitmaps[i].index_at(x, y), 0) << "at (" << x << ", " << y << ")";
                } else {
                    drawn.insert(ico.bitmaps[i].index_at(x, y));
                }
            }
        }
        EXPECT_EQ(drawn, expected_images[i].colours_drawn);
    }
}

// Reading across the dial's third row and down its eighth column: the margin,
// the black outline, the 2-pixel band, the black inner line and the white
// dial, 21 pixels wide and 22 high, then the same frame on the far side.
TEST_F(IcoStructure, PlainImagesFrameA21By22DialInOutlineBandAndInnerLine) {
    const std::vector<std::pair<std::size_t, std::map<int, char>>> plain_images{
        {0, {{0, 'K'}, {1, 'W'}}},  // the band shows white
        {1, {{0, 'K'}, {9, 'R'}, {15, 'W'}}},
    };
    const std::map<std::size_t, std::string> band_of{{0, "WW"}, {1, "RR"}};
    for (const auto& [image, names] : plain_images) {
        SCOPED_TRACE("image " + std::to_string(image + 1));
        const IcoBitmap& bitmap = ico.bitmaps.at(image);
        const auto at = [&](int x, int y) {
            return bitmap.transparent_at(x, y) ? 'T' : names.at(bitmap.index_at(x, y));
        };
        std::string row;
        std::string column;
        for (int i = 0; i < icon_size; ++i) {
            row += at(i, 7);
            column += at(7, i);
        }
        const std::string& band = band_of.at(image);
        // The frame from the outside in: transparent, black, the band, black, the dial, and out again.
        const auto across = [&band](int dial, const char* end) {
            return std::string("TK")
                .append(band)
                .append("K")
                .append(std::string(dial, 'W'))
                .append("K")
                .append(band)
                .append(end);
        };
        EXPECT_EQ(row, across(21, "KTT"));
        EXPECT_EQ(column, across(22, "KT"));
    }
}

// The shaded image shows the plain clock one pixel higher, with a grey shadow
// of its outline two pixels to the right and below, filling those margins.
TEST_F(IcoStructure, AllThreeImagesShowTheSameClock) {
    ASSERT_EQ(ico.bitmaps.size(), 3U);
    const auto plain = shape_of(ico.bitmaps[0]);
    EXPECT_EQ(shape_of(ico.bitmaps[1]), plain);
    const IcoBitmap& shaded = ico.bitmaps[2];
    constexpr std::uint8_t grey = 8;
    for (int y = 0; y < icon_size; ++y) {
        for (int x = 0; x < icon_size; ++x) {
            const auto plain_at = [&](int px, int py) {
                return px >= 0 && py >= 0 && px < icon_size && py < icon_size &&
                       plain[static_cast<std::size_t>(py)][static_cast<std::size_t>(px)] == '#';
            };
            const bool clock = plain_at(x, y + 1);
            const bool shadow = !clock && plain_at(x - 2, y - 1);
            const char expected = clock ? 'C' : shadow ? 'S' : 'T';
            const char actual = shaded.transparent_at(x, y) ? 'T' : shaded.index_at(x, y) == grey ? 'S' : 'C';
            EXPECT_EQ(actual, expected) << "at (" << x << ", " << y << ")";
        }
    }
    for (const auto& [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}})
        EXPECT_TRUE(ico.bitmaps[0].transparent_at(x, y)) << "corner (" << x << ", " << y << ")";
}

}  // namespace
}  // namespace velmora::art_test
