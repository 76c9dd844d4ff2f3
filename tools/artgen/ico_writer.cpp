#include "ico_writer.h"

#include "little_endian.h"

#include <stdexcept>

namespace artgen {
namespace {

constexpr std::uint32_t directoryHeaderSize = 6;
constexpr std::uint32_t directoryEntrySize = 16;
constexpr std::uint32_t bitmapHeaderSize = 40;
constexpr unsigned iconResourceType = 1;

// Rows of a device-independent bitmap are padded to whole 32-bit words.
std::uint32_t rowBytes(int bitsPerPixel) { return ((iconSize * static_cast<std::uint32_t>(bitsPerPixel) + 31) / 32) * 4; }

std::uint32_t colourBitsSize(const IconImage& image) { return rowBytes(image.bitsPerPixel) * iconSize; }
std::uint32_t maskSize() { return rowBytes(1) * iconSize; }

std::uint32_t imageSize(const IconImage& image) {
    return bitmapHeaderSize + static_cast<std::uint32_t>(image.palette.size()) * 4 + colourBitsSize(image) + maskSize();
}

void checkImage(const IconImage& image) {
    if ((image.bitsPerPixel != 1 && image.bitsPerPixel != 4) ||
        image.palette.size() != (std::size_t{1} << image.bitsPerPixel)) {
        throw std::invalid_argument("icon images must be 1 or 4 bits per pixel with a full palette");
    }
}

void appendDirectoryEntry(std::vector<std::uint8_t>& out, const IconImage& image, std::uint32_t offset) {
    appendU8(out, iconSize);
    appendU8(out, iconSize);
    appendU8(out, static_cast<unsigned>(image.directoryColourCount));
    appendU8(out, 0);  // reserved
    appendU16(out, 1);  // planes
    appendU16(out, static_cast<unsigned>(image.bitsPerPixel));
    appendU32(out, imageSize(image));
    appendU32(out, offset);
}

void appendBitmapHeader(std::vector<std::uint8_t>& out, const IconImage& image) {
    appendU32(out, bitmapHeaderSize);
    appendU32(out, iconSize);
    appendU32(out, iconSize * 2);  // the colour bits and the mask, stacked
    appendU16(out, 1);             // planes
    appendU16(out, static_cast<unsigned>(image.bitsPerPixel));
    appendU32(out, 0);  // no compression
    appendU32(out, colourBitsSize(image) + maskSize());
    appendU32(out, 0);  // horizontal resolution: unspecified
    appendU32(out, 0);  // vertical resolution: unspecified
    appendU32(out, 0);  // colours used: all that the bit depth allows
    appendU32(out, 0);  // important colours: all
}

void appendPalette(std::vector<std::uint8_t>& out, const IconImage& image) {
    for (const Rgb8 colour : image.palette) {
        appendU8(out, colour.b);
        appendU8(out, colour.g);
        appendU8(out, colour.r);
        appendU8(out, 0);
    }
}

// Packs one row of values of `bits` bits each, most significant bits first.
template <class ValueAt>
void appendPackedRow(std::vector<std::uint8_t>& out, int bits, const ValueAt& valueAt) {
    std::vector<std::uint8_t> row(rowBytes(bits), 0);
    for (int x = 0; x < iconSize; ++x) {
        const int bitOffset = x * bits;
        const int shift = 8 - bits - bitOffset % 8;
        row[static_cast<std::size_t>(bitOffset / 8)] |= static_cast<std::uint8_t>(valueAt(x) << shift);
    }
    out.insert(out.end(), row.begin(), row.end());
}

void appendBitmap(std::vector<std::uint8_t>& out, const IconImage& image) {
    appendBitmapHeader(out, image);
    appendPalette(out, image);
    // Bottom-up: the last row of the picture is stored first.
    for (int y = iconSize - 1; y >= 0; --y) {
        appendPackedRow(out, image.bitsPerPixel, [&](int x) {
            const auto at = static_cast<std::size_t>(y * iconSize + x);
            // Transparent pixels carry colour 0 so that the screen shows through unchanged.
            return image.transparent[at] ? 0 : image.indices[at];
        });
    }
    for (int y = iconSize - 1; y >= 0; --y) {
        appendPackedRow(out, 1, [&](int x) { return image.transparent[static_cast<std::size_t>(y * iconSize + x)] ? 1 : 0; });
    }
}

}  // namespace

std::vector<std::uint8_t> encodeIco(std::span<const IconImage> images) {
    std::vector<std::uint8_t> out;
    appendU16(out, 0);  // reserved
    appendU16(out, iconResourceType);
    appendU16(out, static_cast<unsigned>(images.size()));
    std::uint32_t offset = directoryHeaderSize + directoryEntrySize * static_cast<std::uint32_t>(images.size());
    for (const IconImage& image : images) {
        checkImage(image);
        appendDirectoryEntry(out, image, offset);
        offset += imageSize(image);
    }
    for (const IconImage& image : images) {
        appendBitmap(out, image);
    }
    return out;
}

}  // namespace artgen
