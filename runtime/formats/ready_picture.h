#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <expected>
#include <span>
#include <string_view>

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

// The longest side of a picture made at build time, ready or packed, in pixels.
inline constexpr std::uint32_t picture_largest_side = 0x7FFF;

// Whether the bytes begin with the tag of a kind of picture made at build time, whole or not.
inline bool tagged(std::span<const char> bytes, const std::array<char, 4>& tag) {
    return bytes.size() >= tag.size() && std::memcmp(bytes.data(), tag.data(), tag.size()) == 0;
}

// The header of the ready picture the bytes hold, checked against their length, or why they hold
// none.
inline std::expected<ReadyPictureHeader, std::string_view> ready_picture_header(std::span<const char> bytes) {
    ReadyPictureHeader header{};
    if (bytes.size() < sizeof header) return std::unexpected("shorter than a ready picture's header");
    std::memcpy(&header, bytes.data(), sizeof header);
    if (header.tag != ready_picture_tag) return std::unexpected("not a ready picture");
    if (header.width > picture_largest_side || header.height > picture_largest_side)
        return std::unexpected("larger than a picture can be");
    if (bytes.size() != sizeof header + std::uint64_t{4} * header.width * header.height)
        return std::unexpected("its pixels are not as many as its size says");
    return header;
}

}  // namespace velmora::runtime
