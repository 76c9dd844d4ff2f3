/*
 * Appends 8-, 16- and 32-bit numbers to a byte vector low byte first, each wider writer built from
 * two narrower calls.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace velmora::artgen {

// The icon container stores every number little-endian.
inline void append_u8(std::vector<std::uint8_t>& out, unsigned value) {
    out.push_back(static_cast<std::uint8_t>(value));
}

inline void append_u16(std::vector<std::uint8_t>& out, unsigned value) {
    append_u8(out, value & 0xFFU);
    append_u8(out, (value >> 8) & 0xFFU);
}

inline void append_u32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    // Low half first: 0x12345678 goes out as 78 56 34 12.
    append_u16(out, value & 0xFFFFU);
    append_u16(out, value >> 16);
}

}  // namespace velmora::artgen
