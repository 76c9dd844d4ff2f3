#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "gif_file.h"

namespace velmora::art_test {

struct IcoDirectoryEntry {
    std::uint8_t width{};
    std::uint8_t height{};
    std::uint8_t colour_count{};
    std::uint8_t reserved{};
    std::uint16_t planes{};
    std::uint16_t bit_count{};
    std::uint32_t bytes_in_resource{};
    std::uint32_t image_offset{};
};

// One image of an icon: a device-independent bitmap with its AND mask.
struct IcoBitmap {
    std::uint32_t header_size{};
    std::int32_t width{};
    std::int32_t height{};  // twice the icon height: colour bits and mask
    std::uint16_t planes{};
    std::uint16_t bit_count{};
    std::uint32_t compression{};
    std::uint32_t image_size{};
    std::uint32_t colours_used{};
    std::vector<Colour> palette;
    std::vector<std::uint8_t> palette_reserved;  // the fourth byte of each entry
    std::vector<std::uint8_t> colour_bits;       // bottom row first, rows padded to 32 bits
    std::vector<std::uint8_t> mask_bits;         // likewise, 1 bit per pixel
    std::size_t end_offset{};

    int icon_height() const { return height / 2; }
    // Both take the top row as y = 0, as the picture is seen.
    std::uint8_t index_at(int x, int y) const;
    bool transparent_at(int x, int y) const;
};

struct IcoFile {
    std::uint16_t reserved{};
    std::uint16_t type{};
    std::vector<IcoDirectoryEntry> entries;
    std::vector<IcoBitmap> bitmaps;
    std::size_t file_size{};
};

// Padded bytes per stored row of a bitmap `width` pixels wide at `bits` per pixel.
int dib_row_bytes(int width, int bits);

IcoFile parse_ico(std::span<const std::uint8_t> bytes);

}  // namespace velmora::art_test
