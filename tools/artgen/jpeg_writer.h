#pragma once

#include <cstdint>
#include <vector>

#include "tools/artgen/canvas.h"

namespace velmora::artgen {

// Encodes a baseline JFIF 1.01 JPEG: 72 dpi, Y sampled 2x1 against Cb and Cr,
// quality 85 with the standard Huffman tables and nothing else in the file. Should libjpeg fail,
// the reason goes to standard error and the program exits with EXIT_FAILURE.
std::vector<std::uint8_t> encode_jpeg(const Canvas& canvas);

}  // namespace velmora::artgen
