/*
 * Parses an ICO file. It reads the six-byte header and every directory entry, then for each entry
 * seeks to its offset and reads the 40-byte bitmap header, the palette, the colour bits and the
 * AND mask. Pixels are looked up later through packed_value, with stored rows turned so that y = 0
 * is the top. Malformed or cut-short files throw from the header check or the cursor.
 */
#include "ico_file.h"

#include <stdexcept>

#include "byte_cursor.h"

namespace velmora::art_test {
namespace {

std::uint8_t packed_value(const std::vector<std::uint8_t>& bits, int width, int bits_per_pixel, int stored_row, int x) {
    const int bit_offset = x * bits_per_pixel;
    const auto at =
        static_cast<std::size_t>(stored_row) * static_cast<std::size_t>(dib_row_bytes(width, bits_per_pixel)) +
        static_cast<std::size_t>(bit_offset / 8);
    // Pixels fill each byte from its high bits. At 4 bits, x = 3 starts at bit 12: byte 1, shift 8
    // - 4 - 4 = 0, the low nibble. At 1 bit, x = 10 gives byte 1, shift 5.
    const int shift = 8 - bits_per_pixel - bit_offset % 8;
    return static_cast<std::uint8_t>((bits.at(at) >> shift) & ((1 << bits_per_pixel) - 1));
}

IcoDirectoryEntry read_entry(ByteCursor& cursor) {
    IcoDirectoryEntry entry;
    entry.width = cursor.u8();
    entry.height = cursor.u8();
    entry.colour_count = cursor.u8();
    entry.reserved = cursor.u8();
    entry.planes = cursor.u16le();
    entry.bit_count = cursor.u16le();
    entry.bytes_in_resource = cursor.u32le();
    entry.image_offset = cursor.u32le();
    return entry;
}

void read_bitmap_header(ByteCursor& cursor, IcoBitmap& bitmap) {
    bitmap.header_size = cursor.u32le();
    bitmap.width = cursor.s32le();
    bitmap.height = cursor.s32le();
    bitmap.planes = cursor.u16le();
    bitmap.bit_count = cursor.u16le();
    bitmap.compression = cursor.u32le();
    bitmap.image_size = cursor.u32le();
    cursor.u32le();  // horizontal resolution
    cursor.u32le();  // vertical resolution
    bitmap.colours_used = cursor.u32le();
    cursor.u32le();  // important colours
    // Only a 40-byte header, bottom-up rows with positive height and at most 8 bits per pixel are
    // read.
    if (bitmap.header_size != 40 || bitmap.width <= 0 || bitmap.height <= 0 || bitmap.bit_count > 8)
        throw std::runtime_error("unsupported icon bitmap header");
}

IcoBitmap read_bitmap(ByteCursor& cursor, std::uint32_t offset) {
    cursor.seek(offset);
    IcoBitmap bitmap;
    read_bitmap_header(cursor, bitmap);
    const std::size_t palette_size =
        bitmap.colours_used != 0 ? bitmap.colours_used : std::size_t{1} << bitmap.bit_count;
    for (std::size_t i = 0; i < palette_size; ++i) {
        // Palette entries are stored blue, green, red, then a reserved byte.
        const std::uint8_t blue = cursor.u8();
        const std::uint8_t green = cursor.u8();
        const std::uint8_t red = cursor.u8();
        bitmap.palette.push_back({red, green, blue});
        bitmap.palette_reserved.push_back(cursor.u8());
    }
    // The header's height counts colour and mask rows together, so each part has half of them.
    const int rows = bitmap.icon_height();
    bitmap.colour_bits = cursor.bytes(static_cast<std::size_t>(dib_row_bytes(bitmap.width, bitmap.bit_count)) *
                                      static_cast<std::size_t>(rows));
    bitmap.mask_bits =
        cursor.bytes(static_cast<std::size_t>(dib_row_bytes(bitmap.width, 1)) * static_cast<std::size_t>(rows));
    bitmap.end_offset = cursor.position();
    return bitmap;
}

}  // namespace

// Rows are rounded up to whole 32-bit words: 32 pixels take 16 bytes at 4 bits and 4 bytes at 1
// bit.
int dib_row_bytes(int width, int bits) { return (width * bits + 31) / 32 * 4; }

std::uint8_t IcoBitmap::index_at(int x, int y) const {
    return packed_value(colour_bits, width, bit_count, icon_height() - 1 - y, x);
}

bool IcoBitmap::transparent_at(int x, int y) const {
    return packed_value(mask_bits, width, 1, icon_height() - 1 - y, x) != 0;
}

IcoFile parse_ico(std::span<const std::uint8_t> bytes) {
    ByteCursor cursor(bytes);
    IcoFile ico;
    ico.file_size = bytes.size();
    ico.reserved = cursor.u16le();
    ico.type = cursor.u16le();
    const std::uint16_t count = cursor.u16le();
    for (std::uint16_t i = 0; i < count; ++i) ico.entries.push_back(read_entry(cursor));
    // The directory is read in full first, because each bitmap read seeks away from it.
    for (const IcoDirectoryEntry& entry : ico.entries) ico.bitmaps.push_back(read_bitmap(cursor, entry.image_offset));
    return ico;
}

}  // namespace velmora::art_test
