#include "jpeg_file.h"

#include "byte_cursor.h"

#include <stdexcept>

namespace art_test {
namespace {

bool isRestart(std::uint8_t marker) { return marker >= 0xD0 && marker <= 0xD7; }

// Reads the next marker code, skipping the fill bytes (0xFF) that may pad before it.
std::uint8_t readMarker(ByteCursor& cursor) {
    if (cursor.u8() != 0xFF) {
        throw std::runtime_error("expected a JPEG marker");
    }
    std::uint8_t code = cursor.u8();
    while (code == 0xFF) {
        code = cursor.u8();
    }
    return code;
}

// Skips entropy-coded data: a 0xFF in it is followed by 0x00 (a stuffed byte)
// or by a restart marker; anything else is the next marker.
void skipScanData(ByteCursor& cursor, JpegFile& jpeg, std::span<const std::uint8_t> bytes) {
    while (cursor.remaining() >= 2) {
        const std::size_t at = cursor.position();
        if (bytes[at] == 0xFF && bytes[at + 1] != 0x00 && bytes[at + 1] != 0xFF) {
            if (!isRestart(bytes[at + 1])) {
                return;
            }
            jpeg.segments.push_back({bytes[at + 1], {}});
        }
        cursor.seek(at + 1);
    }
    throw std::runtime_error("scan data runs to the end of the file");
}

}  // namespace

std::vector<std::uint8_t> JpegFile::markers() const {
    std::vector<std::uint8_t> result;
    for (const JpegSegment& segment : segments) {
        result.push_back(segment.marker);
    }
    return result;
}

std::vector<const JpegSegment*> JpegFile::withMarker(std::uint8_t marker) const {
    std::vector<const JpegSegment*> result;
    for (const JpegSegment& segment : segments) {
        if (segment.marker == marker) {
            result.push_back(&segment);
        }
    }
    return result;
}

JpegFile parseJpeg(std::span<const std::uint8_t> bytes) {
    ByteCursor cursor(bytes);
    JpegFile jpeg;
    if (readMarker(cursor) != jpeg_marker::startOfImage) {
        throw std::runtime_error("JPEG does not start with SOI");
    }
    jpeg.segments.push_back({jpeg_marker::startOfImage, {}});
    for (;;) {
        const std::uint8_t marker = readMarker(cursor);
        if (marker == jpeg_marker::endOfImage) {
            jpeg.segments.push_back({marker, {}});
            jpeg.bytesAfterEnd = !cursor.atEnd();
            return jpeg;
        }
        const std::uint16_t length = cursor.u16be();
        if (length < 2) {
            throw std::runtime_error("JPEG segment length too small");
        }
        jpeg.segments.push_back({marker, cursor.bytes(length - 2U)});
        if (marker == jpeg_marker::startOfScan) {
            skipScanData(cursor, jpeg, bytes);
        }
    }
}

}  // namespace art_test
