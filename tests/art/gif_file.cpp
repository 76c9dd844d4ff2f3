/*
 * Parses a GIF into a GifFile. The header and global colour table are read first, then a loop over
 * block introducers records each block's kind in order, keeps graphic control data, and decodes
 * each image's LZW data into indices. All reads share one ByteCursor, so a file cut short throws
 * out_of_range and an unknown introducer throws runtime_error.
 */
#include "gif_file.h"

#include <stdexcept>

#include "byte_cursor.h"
#include "lzw_decoder.h"

namespace velmora::art_test {
namespace {

constexpr std::uint8_t extension_introducer = 0x21;
constexpr std::uint8_t image_separator = 0x2C;
constexpr std::uint8_t trailer = 0x3B;
constexpr std::uint8_t graphic_control_label = 0xF9;

std::vector<std::uint8_t> read_sub_blocks(ByteCursor& cursor) {
    std::vector<std::uint8_t> data;
    // Each sub-block is a length byte followed by that many bytes, and a zero length ends the run.
    // Their contents are joined into one buffer.
    while (const std::uint8_t size = cursor.u8()) {
        const auto block = cursor.bytes(size);
        data.insert(data.end(), block.begin(), block.end());
    }
    return data;
}

std::vector<Colour> read_colour_table(ByteCursor& cursor, std::uint8_t packed) {
    // The low three bits give 2^(n+1) entries: 7 gives 2 << 7 = 256, each read as red, green,
    // blue.
    std::vector<Colour> table(std::size_t{2} << (packed & 0x07));
    for (Colour& colour : table) colour = {cursor.u8(), cursor.u8(), cursor.u8()};
    return table;
}

void read_header(ByteCursor& cursor, GifFile& gif) {
    const auto signature = cursor.bytes(6);
    gif.signature.assign(signature.begin(), signature.end());
    gif.width = cursor.u16le();
    gif.height = cursor.u16le();
    gif.packed = cursor.u8();
    gif.background_index = cursor.u8();
    gif.aspect_ratio = cursor.u8();
    if (gif.packed & 0x80) gif.global_table = read_colour_table(cursor, gif.packed);
}

void read_extension(ByteCursor& cursor, GifFile& gif) {
    const std::uint8_t label = cursor.u8();
    gif.extension_labels.push_back(label);
    const auto data = read_sub_blocks(cursor);
    if (label == graphic_control_label) {
        // Four bytes: the packed flags, a little-endian delay and the transparent index. Other
        // extensions are kept only as labels.
        if (data.size() != 4) throw std::runtime_error("graphic control extension of the wrong size");
        gif.controls.push_back({data[0], static_cast<std::uint16_t>(data[1] | (data[2] << 8)), data[3]});
    }
}

void read_image(ByteCursor& cursor, GifFile& gif) {
    GifImage image;
    image.left = cursor.u16le();
    image.top = cursor.u16le();
    image.width = cursor.u16le();
    image.height = cursor.u16le();
    image.packed = cursor.u8();
    // A local table is read only to move the cursor past it; its colours are not kept.
    if (image.packed & 0x80) read_colour_table(cursor, image.packed);
    image.minimum_code_size = cursor.u8();
    image.indices = decode_gif_lzw(image.minimum_code_size, read_sub_blocks(cursor));
    gif.images.push_back(std::move(image));
}

}  // namespace

GifFile parse_gif(std::span<const std::uint8_t> bytes) {
    ByteCursor cursor(bytes);
    GifFile gif;
    read_header(cursor, gif);
    for (;;) {
        const std::uint8_t introducer = cursor.u8();
        if (introducer == extension_introducer) {
            gif.block_order.push_back('E');
            read_extension(cursor, gif);
        } else if (introducer == image_separator) {
            gif.block_order.push_back('I');
            read_image(cursor, gif);
        } else if (introducer == trailer) {
            gif.block_order.push_back(';');
            // Whatever follows the trailer is not rejected; only whether anything does is
            // recorded.
            gif.bytes_after_trailer = !cursor.at_end();
            return gif;
        } else {
            throw std::runtime_error("unknown GIF block");
        }
    }
}

}  // namespace velmora::art_test
