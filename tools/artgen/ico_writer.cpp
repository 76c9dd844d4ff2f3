/*
 * Builds an icon file in memory in three passes: a six-byte header with the image count, one
 * 16-byte directory entry per image, then each image's bitmap in the same order. Each entry's
 * offset is the running sum of the earlier images' sizes. Every image is a square of icon_size
 * pixels at 1 or 4 bits per pixel with a full palette, and check_image throws on anything else
 * before any bitmap is written. image_size must agree byte for byte with what append_bitmap emits,
 * because the offsets are computed from it before the bitmaps are written.
 */
#include "tools/artgen/ico_writer.h"

#include <stdexcept>

#include "tools/artgen/little_endian.h"

namespace velmora::artgen {
namespace {

constexpr std::uint32_t directory_header_size = 6;
constexpr std::uint32_t directory_entry_size = 16;
constexpr std::uint32_t bitmap_header_size = 40;
constexpr unsigned icon_resource_type = 1;

// Rows of a device-independent bitmap are padded to whole 32-bit words.
std::uint32_t row_bytes(int bits_per_pixel) {
    // Adding 31 before dividing rounds up to whole words: 20 pixels at 4 bits is 80 bits, which
    // becomes 3 words or 12 bytes.
    return ((icon_size * static_cast<std::uint32_t>(bits_per_pixel) + 31) / 32) * 4;
}

std::uint32_t colour_bits_size(const IconImage& image) { return row_bytes(image.bits_per_pixel) * icon_size; }
std::uint32_t mask_size() { return row_bytes(1) * icon_size; }

std::uint32_t image_size(const IconImage& image) {
    // Bitmap header, four bytes per palette entry (blue, green, red, zero), the colour rows, then
    // the mask rows, in the order append_bitmap writes them.
    return bitmap_header_size + static_cast<std::uint32_t>(image.palette.size()) * 4 + colour_bits_size(image) +
           mask_size();
}

void check_image(const IconImage& image) {
    if ((image.bits_per_pixel != 1 && image.bits_per_pixel != 4) ||
        image.palette.size() != (std::size_t{1} << image.bits_per_pixel)) {
        throw std::invalid_argument("icon images must be 1 or 4 bits per pixel with a full palette");
    }
}

void append_directory_entry(std::vector<std::uint8_t>& out, const IconImage& image, std::uint32_t offset) {
    append_u8(out, icon_size);
    append_u8(out, icon_size);
    append_u8(out, static_cast<unsigned>(image.directory_colour_count));
    append_u8(out, 0);   // reserved
    append_u16(out, 1);  // planes
    append_u16(out, static_cast<unsigned>(image.bits_per_pixel));
    append_u32(out, image_size(image));
    append_u32(out, offset);
}

void append_bitmap_header(std::vector<std::uint8_t>& out, const IconImage& image) {
    append_u32(out, bitmap_header_size);
    append_u32(out, icon_size);
    append_u32(out, icon_size * 2);  // the colour bits and the mask, stacked
    append_u16(out, 1);              // planes
    append_u16(out, static_cast<unsigned>(image.bits_per_pixel));
    append_u32(out, 0);  // no compression
    append_u32(out, colour_bits_size(image) + mask_size());
    append_u32(out, 0);  // horizontal resolution: unspecified
    append_u32(out, 0);  // vertical resolution: unspecified
    append_u32(out, 0);  // colours used: all that the bit depth allows
    append_u32(out, 0);  // important colours: all
}

void append_palette(std::vector<std::uint8_t>& out, const IconImage& image) {
    for (const Rgb8 colour : image.palette) {
        append_u8(out, colour.b);
        append_u8(out, colour.g);
        append_u8(out, colour.r);
        append_u8(out, 0);
    }
}

// Packs one row of values of `bits` bits each, most significant bits first.
template <class ValueAt>
void append_packed_row(std::vector<std::uint8_t>& out, int bits, const ValueAt& value_at) {
    std::vector<std::uint8_t> row(row_bytes(bits), 0);
    for (int x = 0; x < icon_size; ++x) {
        const int bit_offset = x * bits;
        // At 4 bits, x = 3 has bit offset 12, lands in byte 1 and gets shift 8 - 4 - 4 = 0, the
        // low nibble. x = 2 gets shift 4, the high nibble.
        const int shift = 8 - bits - bit_offset % 8;
        row[static_cast<std::size_t>(bit_offset / 8)] |= static_cast<std::uint8_t>(value_at(x) << shift);
    }
    out.insert(out.end(), row.begin(), row.end());
}

void append_bitmap(std::vector<std::uint8_t>& out, const IconImage& image) {
    append_bitmap_header(out, image);
    append_palette(out, image);
    // Bottom-up: the last row of the picture is stored first.
    for (int y = icon_size - 1; y >= 0; --y) {
        append_packed_row(out, image.bits_per_pixel, [&](int x) {
            const std::size_t at = icon_pixel(x, y);
            // Transparent pixels carry colour 0 so that the screen shows through unchanged.
            return image.transparent[at] ? 0 : image.indices[at];
        });
    }
    // The mask follows all the colour rows. It is also stored bottom-up, one bit per pixel, with
    // rows padded to whole words like the colour rows.
    for (int y = icon_size - 1; y >= 0; --y)
        append_packed_row(out, 1, [&](int x) { return image.transparent[icon_pixel(x, y)] ? 1 : 0; });
}

}  // namespace

std::vector<std::uint8_t> encode_ico(std::span<const IconImage> images) {
    std::vector<std::uint8_t> out;
    append_u16(out, 0);  // reserved
    append_u16(out, icon_resource_type);
    append_u16(out, static_cast<unsigned>(images.size()));
    // The first bitmap starts right after the header and all the directory entries: with two
    // images that is 6 + 2 * 16 = 38 bytes.
    std::uint32_t offset = directory_header_size + directory_entry_size * static_cast<std::uint32_t>(images.size());
    for (const IconImage& image : images) {
        check_image(image);
        append_directory_entry(out, image, offset);
        offset += image_size(image);
    }
    for (const IconImage& image : images) append_bitmap(out, image);
    return out;
}

}  // namespace velmora::artgen
