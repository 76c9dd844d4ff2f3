#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace velmora::art_test {

// Decodes the LZW stream of a GIF image (the sub-blocks already joined):
// variable-width codes read least significant bit first, clear and end codes,
// at most 12-bit codes. Throws on a code that the table cannot hold yet.
std::vector<std::uint8_t> decode_gif_lzw(int minimum_code_size, std::span<const std::uint8_t> data);

}  // namespace velmora::art_test
