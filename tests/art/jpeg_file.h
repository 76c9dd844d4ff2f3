#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace art_test {

// One marker of a JPEG file with the bytes of its segment (length field excluded).
struct JpegSegment {
    std::uint8_t marker{};
    std::vector<std::uint8_t> payload;
};

// A JPEG file as its sequence of markers; the entropy-coded data after each
// start-of-scan is skipped, markers inside it (restart markers) are recorded.
struct JpegFile {
    std::vector<JpegSegment> segments;
    bool bytesAfterEnd = false;

    std::vector<std::uint8_t> markers() const;
    std::vector<const JpegSegment*> withMarker(std::uint8_t marker) const;
};

namespace jpeg_marker {
inline constexpr std::uint8_t startOfImage = 0xD8;
inline constexpr std::uint8_t endOfImage = 0xD9;
inline constexpr std::uint8_t jfifApplication = 0xE0;
inline constexpr std::uint8_t quantisationTable = 0xDB;
inline constexpr std::uint8_t baselineFrame = 0xC0;
inline constexpr std::uint8_t huffmanTable = 0xC4;
inline constexpr std::uint8_t startOfScan = 0xDA;
}  // namespace jpeg_marker

JpegFile parseJpeg(std::span<const std::uint8_t> bytes);

}  // namespace art_test
