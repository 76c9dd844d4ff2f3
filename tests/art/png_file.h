#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace velmora::art_test {

struct Rgba {
    std::uint8_t r{};
    std::uint8_t g{};
    std::uint8_t b{};
    std::uint8_t a{};
};

// A PNG file taken apart chunk by chunk, every checksum verified, its pixels inflated with zlib and
// unfiltered here. Only 8-bit, non-interlaced red-green-blue-alpha pixels are decoded; any other
// kind leaves `pixels` empty.
struct PngFile {
    std::uint32_t width{};
    std::uint32_t height{};
    std::uint8_t bit_depth{};
    std::uint8_t colour_type{};
    std::uint8_t interlace{};
    std::vector<std::string> chunk_types;  // in file order
    bool bytes_after_end = false;
    std::vector<Rgba> pixels;  // row by row

    Rgba at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)); }
};

PngFile parse_png(std::span<const std::uint8_t> bytes);

}  // namespace velmora::art_test
