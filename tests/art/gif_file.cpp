#include "gif_file.h"

#include "byte_cursor.h"
#include "lzw_decoder.h"

#include <stdexcept>

namespace art_test {
namespace {

constexpr std::uint8_t extensionIntroducer = 0x21;
constexpr std::uint8_t imageSeparator = 0x2C;
constexpr std::uint8_t trailer = 0x3B;
constexpr std::uint8_t graphicControlLabel = 0xF9;

std::vector<std::uint8_t> readSubBlocks(ByteCursor& cursor) {
    std::vector<std::uint8_t> data;
    while (const std::uint8_t size = cursor.u8()) {
        const auto block = cursor.bytes(size);
        data.insert(data.end(), block.begin(), block.end());
    }
    return data;
}

std::vector<Colour> readColourTable(ByteCursor& cursor, std::uint8_t packed) {
    std::vector<Colour> table(std::size_t{2} << (packed & 0x07));
    for (Colour& colour : table) {
        colour = {cursor.u8(), cursor.u8(), cursor.u8()};
    }
    return table;
}

void readHeader(ByteCursor& cursor, GifFile& gif) {
    const auto signature = cursor.bytes(6);
    gif.signature.assign(signature.begin(), signature.end());
    gif.width = cursor.u16le();
    gif.height = cursor.u16le();
    gif.packed = cursor.u8();
    gif.backgroundIndex = cursor.u8();
    gif.aspectRatio = cursor.u8();
    if (gif.packed & 0x80) {
        gif.globalTable = readColourTable(cursor, gif.packed);
    }
}

void readExtension(ByteCursor& cursor, GifFile& gif) {
    const std::uint8_t label = cursor.u8();
    gif.extensionLabels.push_back(label);
    const auto data = readSubBlocks(cursor);
    if (label == graphicControlLabel) {
        if (data.size() != 4) {
            throw std::runtime_error("graphic control extension of the wrong size");
        }
        gif.controls.push_back({data[0], static_cast<std::uint16_t>(data[1] | (data[2] << 8)), data[3]});
    }
}

void readImage(ByteCursor& cursor, GifFile& gif) {
    GifImage image;
    image.left = cursor.u16le();
    image.top = cursor.u16le();
    image.width = cursor.u16le();
    image.height = cursor.u16le();
    image.packed = cursor.u8();
    if (image.packed & 0x80) {
        readColourTable(cursor, image.packed);
    }
    image.minimumCodeSize = cursor.u8();
    image.indices = decodeGifLzw(image.minimumCodeSize, readSubBlocks(cursor));
    gif.images.push_back(std::move(image));
}

}  // namespace

GifFile parseGif(std::span<const std::uint8_t> bytes) {
    ByteCursor cursor(bytes);
    GifFile gif;
    readHeader(cursor, gif);
    for (;;) {
        const std::uint8_t introducer = cursor.u8();
        if (introducer == extensionIntroducer) {
            gif.blockOrder.push_back('E');
            readExtension(cursor, gif);
        } else if (introducer == imageSeparator) {
            gif.blockOrder.push_back('I');
            readImage(cursor, gif);
        } else if (introducer == trailer) {
            gif.blockOrder.push_back(';');
            gif.bytesAfterTrailer = !cursor.atEnd();
            return gif;
        } else {
            throw std::runtime_error("unknown GIF block");
        }
    }
}

}  // namespace art_test
