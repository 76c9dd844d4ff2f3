#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace velmora::art_test {

struct Colour {
    std::uint8_t r{};
    std::uint8_t g{};
    std::uint8_t b{};
    friend bool operator==(const Colour&, const Colour&) = default;
};

struct GifGraphicControl {
    std::uint8_t packed{};  // reserved, disposal method, user input flag, transparent flag
    std::uint16_t delay{};
    std::uint8_t transparent_index{};
};

struct GifImage {
    std::uint16_t left{};
    std::uint16_t top{};
    std::uint16_t width{};
    std::uint16_t height{};
    std::uint8_t packed{};  // local table flag, interlace flag, sort flag, local table size
    std::uint8_t minimum_code_size{};
    std::vector<std::uint8_t> indices;  // decoded, row by row
};

// A GIF file taken apart block by block, with the order of its blocks kept.
struct GifFile {
    std::string signature;
    std::uint16_t width{};
    std::uint16_t height{};
    std::uint8_t packed{};  // global table flag, colour resolution, sort flag, table size
    std::uint8_t background_index{};
    std::uint8_t aspect_ratio{};
    std::vector<Colour> global_table;
    std::vector<std::uint8_t> extension_labels;  // every extension, in file order
    std::vector<GifGraphicControl> controls;
    std::vector<GifImage> images;
    std::vector<char> block_order;  // 'E' extension, 'I' image, ';' trailer
    bool bytes_after_trailer = false;

    std::uint8_t index_at(int x, int y) const {
        return images.at(0).indices.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                       static_cast<std::size_t>(x));
    }
    Colour colour_at(int x, int y) const { return global_table.at(index_at(x, y)); }
};

GifFile parse_gif(std::span<const std::uint8_t> bytes);

}  // namespace velmora::art_test
