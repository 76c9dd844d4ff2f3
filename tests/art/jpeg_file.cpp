/*
 * Splits a JPEG byte stream into its marker segments for the structure tests. parse_jpeg reads
 * markers in file order from SOI to EOI and stores each segment's payload without its two-byte
 * length. After a start-of-scan it hands the cursor to skip_scan_data, which walks the
 * entropy-coded bytes, records restart markers as empty segments, and stops at the next real
 * marker. markers and with_marker only read the list parse_jpeg has filled.
 */
#include "jpeg_file.h"

#include <stdexcept>

#include "byte_cursor.h"

namespace velmora::art_test {
namespace {

bool is_restart(std::uint8_t marker) { return marker >= 0xD0 && marker <= 0xD7; }

// Reads the next marker code, skipping the fill bytes (0xFF) that may pad before it.
std::uint8_t read_marker(ByteCursor& cursor) {
    // Each segment or scan must end exactly where a marker begins, so any byte other than 0xFF
    // here means the stream is out of step.
    if (cursor.u8() != 0xFF) throw std::runtime_error("expected a JPEG marker");
    std::uint8_t code = cursor.u8();
    while (code == 0xFF) code = cursor.u8();
    return code;
}

// Skips entropy-coded data: a 0xFF in it is followed by 0x00 (a stuffed byte)
// or by a restart marker; anything else is the next marker.
void skip_scan_data(ByteCursor& cursor, JpegFile& jpeg, std::span<const std::uint8_t> bytes) {
    while (cursor.remaining() >= 2) {
        const std::size_t at = cursor.position();
        // 0xFF followed by 0x00 is a stuffed data byte and 0xFF followed by 0xFF is fill, so only
        // other codes are markers. Restart markers (0xD0..0xD7) belong to the scan and are kept as
        // empty segments. Anything else ends the scan with the cursor left on its 0xFF for
        // read_marker.
        if (bytes[at] == 0xFF && bytes[at + 1] != 0x00 && bytes[at + 1] != 0xFF) {
            if (!is_restart(bytes[at + 1])) return;
            jpeg.segments.push_back({bytes[at + 1], {}});
        }
        // Advancing one byte at a time means the 0x00 of a stuffed pair is examined next. It can
        // never start a marker.
        cursor.seek(at + 1);
    }
    throw std::runtime_error("scan data runs to the end of the file");
}

}  // namespace

std::vector<std::uint8_t> JpegFile::markers() const {
    std::vector<std::uint8_t> result;
    result.reserve(segments.size());
    for (const JpegSegment& segment : segments) result.push_back(segment.marker);
    return result;
}

std::vector<const JpegSegment*> JpegFile::with_marker(std::uint8_t marker) const {
    std::vector<const JpegSegment*> result;
    for (const JpegSegment& segment : segments)
        if (segment.marker == marker) result.push_back(&segment);
    return result;
}

JpegFile parse_jpeg(std::span<const std::uint8_t> bytes) {
    ByteCursor cursor(bytes);
    JpegFile jpeg;
    if (read_marker(cursor) != jpeg_marker::start_of_image) throw std::runtime_error("JPEG does not start with SOI");
    jpeg.segments.push_back({jpeg_marker::start_of_image, {}});
    for (;;) {
        const std::uint8_t marker = read_marker(cursor);
        if (marker == jpeg_marker::end_of_image) {
            jpeg.segments.push_back({marker, {}});
            // Bytes after EOI are reported, not rejected.
            jpeg.bytes_after_end = !cursor.at_end();
            return jpeg;
        }
        const std::uint16_t length = cursor.u16be();
        // The length counts its own two bytes, so a length of 16 gives a 14-byte payload.
        if (length < 2) throw std::runtime_error("JPEG segment length too small");
        jpeg.segments.push_back({marker, cursor.bytes(length - 2U)});
        if (marker == jpeg_marker::start_of_scan) skip_scan_data(cursor, jpeg, bytes);
    }
}

}  // namespace velmora::art_test
