/*
 * Reads little- and big-endian integers and byte runs in order from a byte span, advancing past
 * each. Every read goes through one bounds check that throws rather than run past the end. The
 * span is only viewed, so its bytes must outlive the cursor.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace velmora::art_test {

// Reads numbers from a byte buffer, refusing to run past its end, so that a
// truncated or malformed file fails the test instead of reading garbage.
class ByteCursor {
public:
    explicit ByteCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t position() const { return position_; }
    std::size_t remaining() const { return bytes_.size() - position_; }
    bool at_end() const { return position_ == bytes_.size(); }

    std::uint8_t u8() { return take(1)[0]; }
    std::uint16_t u16le() {
        const auto b = take(2);
        // Little-endian: bytes 0x34 0x12 give 0x1234.
        return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
    }
    std::uint16_t u16be() {
        const auto b = take(2);
        return static_cast<std::uint16_t>((b[0] << 8) | b[1]);
    }
    std::uint32_t u32le() {
        // The low half comes first in the file, so bytes 01 00 02 00 give 0x00020001.
        const std::uint32_t low = u16le();
        const std::uint32_t high = u16le();
        return low | (high << 16);
    }
    std::int32_t s32le() { return static_cast<std::int32_t>(u32le()); }

    std::vector<std::uint8_t> bytes(std::size_t count) {
        const auto b = take(count);
        return {b.begin(), b.end()};
    }
    void seek(std::size_t position) {
        // Seeking to exactly the end is allowed; the next read then throws.
        if (position > bytes_.size()) throw std::out_of_range("seek beyond the end of the file");
        position_ = position;
    }

private:
    std::span<const std::uint8_t> take(std::size_t count) {
        // The check runs before the position moves, so a failed read leaves the position where it
        // was.
        if (count > remaining()) throw std::out_of_range("file ends too early");
        const auto part = bytes_.subspan(position_, count);
        position_ += count;
        return part;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

}  // namespace velmora::art_test
