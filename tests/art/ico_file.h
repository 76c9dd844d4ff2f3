#pragma once

#include "gif_file.h"

#include <cstdint>
#include <span>
#include <vector>

namespace art_test {

struct IcoDirectoryEntry {
    std::uint8_t width{};
    std::uint8_t height{};
    std::uint8_t colourCount{};
    std::uint8_t reserved{};
    std::uint16_t planes{};
    std::uint16_t bitCount{};
    std::uint32_t bytesInResource{};
    std::uint32_t imageOffset{};
};

// One image of an icon: a device-independent bitmap with its AND mask.
struct IcoBitmap {
    std::uint32_t headerSize{};
    std::int32_t width{};
    std::int32_t height{};  // twice the icon height: colour bits and mask
    std::uint16_t planes{};
    std::uint16_t bitCount{};
    std::uint32_t compression{};
    std::uint32_t imageSize{};
    std::uint32_t coloursUsed{};
    std::vector<Colour> palette;
    std::vector<std::uint8_t> paletteReserved;  // the fourth byte of each entry
    std::vector<std::uint8_t> colourBits;       // bottom row first, rows padded to 32 bits
    std::vector<std::uint8_t> maskBits;         // likewise, 1 bit per pixel
    std::size_t endOffset{};

    int iconHeight() const { return height / 2; }
    // Both take the top row as y = 0, as the picture is seen.
    std::uint8_t indexAt(int x, int y) const;
    bool transparentAt(int x, int y) const;
};

struct IcoFile {
    std::uint16_t reserved{};
    std::uint16_t type{};
    std::vector<IcoDirectoryEntry> entries;
    std::vector<IcoBitmap> bitmaps;
    std::size_t fileSize{};
};

// Padded bytes per stored row of a bitmap `width` pixels wide at `bits` per pixel.
int dibRowBytes(int width, int bits);

IcoFile parseIco(std::span<const std::uint8_t> bytes);

}  // namespace art_test
