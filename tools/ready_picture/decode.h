#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace velmora::ready_picture {

// Decoded pixels, row by row from the top, each 0xAARRGGBB premultiplied by its alpha.
struct Pixels {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint32_t> argb;
};

// The first frame of a GIF on a clear canvas the size of its logical screen, or nothing if the file
// cannot be decoded.
std::optional<Pixels> decode_gif(std::span<const unsigned char> file);

// A baseline or progressive JPEG, or nothing if the file cannot be decoded.
std::optional<Pixels> decode_jpeg(std::span<const unsigned char> file);

}  // namespace velmora::ready_picture
