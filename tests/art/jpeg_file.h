#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace velmora::art_test {

// One marker of a JPEG file with the bytes of its segment (length field excluded).
struct JpegSegment {
    std::uint8_t marker{};
    std::vector<std::uint8_t> payload;
};

// A JPEG file as its sequence of markers; the entropy-coded data after each
// start-of-scan is skipped, markers inside it (restart markers) are recorded.
struct JpegFile {
    std::vector<JpegSegment> segments;
    bool bytes_after_end = false;

    std::vector<std::uint8_t> markers() const;
    std::vector<const JpegSegment*> with_marker(std::uint8_t marker) const;
};

namespace jpeg_marker {
inline constexpr std::uint8_t start_of_image = 0xD8;
inline constexpr std::uint8_t end_of_image = 0xD9;
inline constexpr std::uint8_t jfif_application = 0xE0;
inline constexpr std::uint8_t quantisation_table = 0xDB;
inline constexpr std::uint8_t baseline_frame = 0xC0;
inline constexpr std::uint8_t huffman_table = 0xC4;
inline constexpr std::uint8_t start_of_scan = 0xDA;
}  // namespace jpeg_marker

JpegFile parse_jpeg(std::span<const std::uint8_t> bytes);

}  // namespace velmora::art_test
