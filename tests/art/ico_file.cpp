#include "ico_file.h"

#include "byte_cursor.h"

#include <stdexcept>

namespace art_test {
namespace {

std::uint8_t packedValue(const std::vector<std::uint8_t>& bits, int width, int bitsPerPixel, int storedRow, int x) {
    const int bitOffset = x * bitsPerPixel;
    const auto at = static_cast<std::size_t>(storedRow * dibRowBytes(width, bitsPerPixel) + bitOffset / 8);
    const int shift = 8 - bitsPerPixel - bitOffset % 8;
    return static_cast<std::uint8_t>((bits.at(at) >> shift) & ((1 << bitsPerPixel) - 1));
}

IcoDirectoryEntry readEntry(ByteCursor& cursor) {
    IcoDirectoryEntry entry;
    entry.width = cursor.u8();
    entry.height = cursor.u8();
    entry.colourCount = cursor.u8();
    entry.reserved = cursor.u8();
    entry.planes = cursor.u16le();
    entry.bitCount = cursor.u16le();
    entry.bytesInResource = cursor.u32le();
    entry.imageOffset = cursor.u32le();
    return entry;
}

void readBitmapHeader(ByteCursor& cursor, IcoBitmap& bitmap) {
    bitmap.headerSize = cursor.u32le();
    bitmap.width = cursor.s32le();
    bitmap.height = cursor.s32le();
    bitmap.planes = cursor.u16le();
    bitmap.bitCount = cursor.u16le();
    bitmap.compression = cursor.u32le();
    bitmap.imageSize = cursor.u32le();
    cursor.u32le();  // horizontal resolution
    cursor.u32le();  // vertical resolution
    bitmap.coloursUsed = cursor.u32le();
    cursor.u32le();  // important colours
    if (bitmap.headerSize != 40 || bitmap.width <= 0 || bitmap.height <= 0 || bitmap.bitCount > 8) {
        throw std::runtime_error("unsupported icon bitmap header");
    }
}

IcoBitmap readBitmap(ByteCursor& cursor, std::uint32_t offset) {
    cursor.seek(offset);
    IcoBitmap bitmap;
    readBitmapHeader(cursor, bitmap);
    const std::size_t paletteSize = bitmap.coloursUsed != 0 ? bitmap.coloursUsed : std::size_t{1} << bitmap.bitCount;
    for (std::size_t i = 0; i < paletteSize; ++i) {
        const std::uint8_t blue = cursor.u8();
        const std::uint8_t green = cursor.u8();
        const std::uint8_t red = cursor.u8();
        bitmap.palette.push_back({red, green, blue});
        bitmap.paletteReserved.push_back(cursor.u8());
    }
    const int rows = bitmap.iconHeight();
    bitmap.colourBits = cursor.bytes(static_cast<std::size_t>(dibRowBytes(bitmap.width, bitmap.bitCount) * rows));
    bitmap.maskBits = cursor.bytes(static_cast<std::size_t>(dibRowBytes(bitmap.width, 1) * rows));
    bitmap.endOffset = cursor.position();
    return bitmap;
}

}  // namespace

int dibRowBytes(int width, int bits) { return (width * bits + 31) / 32 * 4; }

std::uint8_t IcoBitmap::indexAt(int x, int y) const {
    return packedValue(colourBits, width, bitCount, iconHeight() - 1 - y, x);
}

bool IcoBitmap::transparentAt(int x, int y) const { return packedValue(maskBits, width, 1, iconHeight() - 1 - y, x) != 0; }

IcoFile parseIco(std::span<const std::uint8_t> bytes) {
    ByteCursor cursor(bytes);
    IcoFile ico;
    ico.fileSize = bytes.size();
    ico.reserved = cursor.u16le();
    ico.type = cursor.u16le();
    const std::uint16_t count = cursor.u16le();
    for (std::uint16_t i = 0; i < count; ++i) {
        ico.entries.push_back(readEntry(cursor));
    }
    for (const IcoDirectoryEntry& entry : ico.entries) {
        ico.bitmaps.push_back(readBitmap(cursor, entry.imageOffset));
    }
    return ico;
}

}  // namespace art_test
