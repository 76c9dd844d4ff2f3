/*
 * Reads PNG files for the art tests. parse_png checks the signature, walks the chunks up to IEND
 * verifying each CRC, records every chunk type, takes the header fields from IHDR and joins all
 * IDAT data. Only for 8-bit, non-interlaced RGBA images does it go on to decode_pixels. That
 * function inflates the joined data with zlib, undoes each row's filter with unfilter, and splits
 * the bytes into Rgba values.
 */
#include "png_file.h"

#include <zlib.h>

#include <cstdlib>
#include <stdexcept>

#include "byte_cursor.h"

namespace velmora::art_test {
namespace {

constexpr std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t rgba_colour_type = 6;
constexpr std::size_t bytes_per_pixel = 4;

std::uint32_t u32be(ByteCursor& cursor) {
    // The two halves are big-endian, and high is widened to 32 bits before the shift.
    const std::uint32_t high = cursor.u16be();
    return (high << 16) | cursor.u16be();
}

std::uint32_t u32be(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return (std::uint32_t{bytes.at(at)} << 24) | (std::uint32_t{bytes.at(at + 1)} << 16) |
           (std::uint32_t{bytes.at(at + 2)} << 8) | bytes.at(at + 3);
}

// Picks the neighbour nearest to left + up - up_left, preferring left, then up, on ties. Left 10,
// up 20 and up_left 15 give estimate 15 and distances 5, 5 and 0, so up_left wins.
int paeth(int left, int up, int up_left) {
    const int estimate = left + up - up_left;
    const int to_left = std::abs(estimate - left);
    const int to_up = std::abs(estimate - up);
    const int to_up_left = std::abs(estimate - up_left);
    if (to_left <= to_up && to_left <= to_up_left) return left;
    return to_up <= to_up_left ? up : up_left;
}

// Undoes the filter of every row in place; `rows` holds each row's filter byte before its bytes.
std::vector<std::uint8_t> unfilter(const std::vector<std::uint8_t>& rows, std::size_t height, std::size_t stride) {
    std::vector<std::uint8_t> out(height * stride);
    for (std::size_t y = 0; y < height; ++y) {
        // Each stored row is one filter byte longer than stride, so row y starts at y * (stride +
        // 1).
        const std::uint8_t filter = rows.at(y * (stride + 1));
        for (std::size_t i = 0; i < stride; ++i) {
            const int raw = rows[y * (stride + 1) + 1 + i];
            // Neighbours come from the already unfiltered output, in the same channel one pixel
            // back. Outside the image they count as 0.
            const int left = i >= bytes_per_pixel ? out[y * stride + i - bytes_per_pixel] : 0;
            const int up = y > 0 ? out[(y - 1) * stride + i] : 0;
            const int up_left = y > 0 && i >= bytes_per_pixel ? out[(y - 1) * stride + i - bytes_per_pixel] : 0;
            int predicted = 0;
            switch (filter) {
                case 0: break;
                case 1: predicted = left; break;
                case 2: predicted = up; break;
                // Integer division floors the average, as PNG's average filter requires.
                case 3: predicted = (left + up) / 2; break;
                case 4: predicted = paeth(left, up, up_left); break;
                default: throw std::runtime_error("unknown PNG row filter");
            }
            // The cast wraps the sum modulo 256, which is how filtered bytes are defined.
            out[y * stride + i] = static_cast<std::uint8_t>(raw + predicted);
        }
    }
    return out;
}

std::vector<Rgba> decode_pixels(const PngFile& png, const std::vector<std::uint8_t>& compressed) {
    const std::size_t stride = png.width * bytes_per_pixel;
    std::vector<std::uint8_t> rows(png.height * (stride + 1));
    // The inflated size must match exactly, since a shorter or longer stream would misalign the
    // rows.
    uLongf size = rows.size();
    if (uncompress(rows.data(), &size, compressed.data(), compressed.size()) != Z_OK || size != rows.size())
        throw std::runtime_error("the PNG's image data does not inflate to its rows");
    const std::vector<std::uint8_t> bytes = unfilter(rows, png.height, stride);
    std::vector<Rgba> pixels;
    for (std::size_t i = 0; i < bytes.size(); i += bytes_per_pixel)
        pixels.push_back({bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]});
    return pixels;
}

}  // namespace

PngFile parse_png(std::span<const std::uint8_t> bytes) {
    ByteCursor cursor(bytes);
    if (cursor.bytes(sizeof signature) != std::vector<std::uint8_t>(std::begin(signature), std::end(signature)))
        throw std::runtime_error("not a PNG signature");
    PngFile png;
    std::vector<std::uint8_t> compressed;
    // Reading stops after the first chunk whose type is IEND.
    while (png.chunk_types.empty() || png.chunk_types.back() != "IEND") {
        const std::uint32_t length = u32be(cursor);
        const std::vector<std::uint8_t> type_and_data = cursor.bytes(4 + std::size_t{length});
        const std::uint32_t checksum = u32be(cursor);
        // The CRC covers the type and data but not the length.
        if (crc32(0, type_and_data.data(), static_cast<uInt>(type_and_data.size())) != checksum)
            throw std::runtime_error("a PNG chunk fails its checksum");
        const std::string type(type_and_data.begin(), type_and_data.begin() + 4);
        png.chunk_types.push_back(type);
        if (type == "IHDR") {
            png.width = u32be(type_and_data, 4);
            png.height = u32be(type_and_data, 8);
            png.bit_depth = type_and_data.at(12);
            png.colour_type = type_and_data.at(13);
            // Offsets are into type_and_data, which starts with the 4-byte type, so IHDR's first
            // field is at 4. The compression and filter method bytes at 14 and 15 are not read.
            png.interlace = type_and_data.at(16);
        } else if (type == "IDAT") {
            compressed.insert(compressed.end(), type_and_data.begin() + 4, type_and_data.end());
        }
    }
    // As in parse_jpeg, bytes after the last chunk are reported, not rejected.
    png.bytes_after_end = !cursor.at_end();
    if (png.bit_depth == 8 && png.colour_type == rgba_colour_type && png.interlace == 0)
        png.pixels = decode_pixels(png, compressed);
    return png;
}

}  // namespace velmora::art_test
