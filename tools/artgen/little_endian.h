#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

// The icon container stores every number little-endian.
inline void appendU8(std::vector<std::uint8_t>& out, unsigned value) { out.push_back(static_cast<std::uint8_t>(value)); }

inline void appendU16(std::vector<std::uint8_t>& out, unsigned value) {
    appendU8(out, value & 0xFFU);
    appendU8(out, (value >> 8) & 0xFFU);
}

inline void appendU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    appendU16(out, value & 0xFFFFU);
    appendU16(out, value >> 16);
}

}  // namespace artgen
