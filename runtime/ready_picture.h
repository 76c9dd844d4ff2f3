#pragma once

#include <array>
#include <cstdint>

namespace velmora::runtime {

// A picture made ready to draw at build time, so that showing it at start decodes nothing: this
// header, then the pixels row by row from the top, each a 32-bit word 0xAARRGGBB with the colour
// premultiplied by its alpha, in the byte order of the machine that builds and runs the program.
// Every field is a 32-bit word, so the pixels stay as aligned as the header.
struct ReadyPictureHeader {
    std::array<char, 4> tag;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t flags;
};
static_assert(sizeof(ReadyPictureHeader) == 16);

inline constexpr std::array<char, 4> ready_picture_tag{'V', 'R', 'D', 'Y'};

// Every pixel has full alpha: the picture can be drawn as a plain copy, with no blending.
inline constexpr std::uint32_t ready_picture_opaque = 1;

}  // namespace velmora::runtime
