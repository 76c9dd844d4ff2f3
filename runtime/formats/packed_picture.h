#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <expected>
#include <span>
#include <string_view>

#include "runtime/formats/ready_picture.h"

namespace velmora::runtime {

// A picture for a dense screen, made ready to draw at build time and packed: most of its rows
// differ from the row above in few pixels (the background's gradients, the buttons' flat faces),
// so each row is stored as the spans where it differs, and unpacking is little more than copying.
//
// The header, then the offset of each band's first row, in 32-bit words from the end of that
// table, then the rows. A row is its span count, each span as one word (the pixels it leaves as
// the row above has them in the high half, the pixels it gives in the low half), then the pixels
// of all its spans, each a 32-bit word 0xAARRGGBB premultiplied by its alpha, in the byte order of
// the machine that builds and runs the program. The first row of each band is taken against a
// clear row, so that a band unpacks without the rows above it.
struct PackedPictureHeader {
    std::array<char, 4> tag;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t flags;  // ready_picture_opaque when every pixel has full alpha
    std::uint32_t band_rows;
    std::uint32_t band_count;
};
static_assert(sizeof(PackedPictureHeader) == 24);

inline constexpr std::array<char, 4> packed_picture_tag{'V', 'P', 'A', 'K'};

// A band is as many rows as every dense screen's ratio (1.5, 2 and 3) turns into whole logical
// pixels, so that bands stand on whole positions of the window and are drawn unscaled.
inline constexpr std::uint32_t packed_band_rows = 48;

inline constexpr std::uint32_t packed_span(std::uint32_t kept, std::uint32_t given) { return kept << 16 | given; }

// The header of the packed picture the bytes hold, checked with its band table against their
// length, or why they hold none. The rows are checked as they are unpacked.
inline std::expected<PackedPictureHeader, std::string_view> packed_picture_header(std::span<const char> bytes) {
    PackedPictureHeader header{};
    if (bytes.size() < sizeof header) return std::unexpected("shorter than a packed picture's header");
    std::memcpy(&header, bytes.data(), sizeof header);
    if (header.tag != packed_picture_tag) return std::unexpected("not a packed picture");
    if (bytes.size() % 4 != 0) return std::unexpected("not a whole number of 32-bit words");
    if (header.width == 0 || header.width > picture_largest_side || header.height == 0 ||
        header.height > picture_largest_side)
        return std::unexpected("of no size a picture can have");
    if (header.band_rows == 0 || header.band_count != (header.height + header.band_rows - 1) / header.band_rows)
        return std::unexpected("its bands do not cover its height");
    if (bytes.size() / 4 < sizeof header / 4 + header.band_count) return std::unexpected("cut short in its band table");
    return header;
}

}  // namespace velmora::runtime
