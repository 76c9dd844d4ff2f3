/*
 * Reads a packed picture in place: over() checks the header and band table once and keeps the
 * bytes, which are read as unaligned 32-bit words. Each band starts clear, so it can be unpacked
 * on its own. draw() unpacks only the bands the area covers, one at a time into a single band
 * buffer. unpacked() unpacks every band into one whole image. Damaged bytes throw a
 * std::logic_error, which picture.cpp's drawn_whole turns into a warning.
 */
#include "runtime/qt/pictures/packed_rows.h"

#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "runtime/qt/pictures/ready_pixels.h"

namespace velmora::runtime {

namespace {

// The band table follows the header, one word per band, and the band data follows the table.
constexpr std::size_t header_words = sizeof(PackedPictureHeader) / sizeof(std::uint32_t);

[[noreturn]] void damaged(std::string_view why) { throw std::logic_error(std::string(why)); }

}  // namespace

PackedRows PackedRows::over(QByteArray bytes) {
    const auto header =
        packed_picture_header(std::span<const char>(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!header) damaged(header.error());
    return {std::move(bytes), *header};
}

QImage::Format PackedRows::format() const { return ready_pixel_format(header_.flags); }

// The resource's bytes need not stand on a 32-bit boundary.
std::uint32_t PackedRows::word(std::size_t index) const {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes_.constData() + index * 4, sizeof value);
    return value;
}

int PackedRows::band_height(std::uint32_t band) const {
    // The last band may be shorter: with a height of 100 and 32 rows a band, band 3 has min(32,
    // 100 - 96) = 4 rows.
    return static_cast<int>(std::min(header_.band_rows, header_.height - band * header_.band_rows));
}

std::size_t PackedRows::band_start(std::uint32_t band) const {
    if (band >= header_.band_count) return static_cast<std::size_t>(bytes_.size()) / 4;
    // Table offsets count from the end of the table: with a 4-word header, 3 bands and an entry of
    // 10, the band starts at word 17.
    return header_words + header_.band_count + word(header_words + band);
}

// Each row begins as the row above it, or clear at the top of the band, and takes its spans' pixels
// over that. Every count is held against the row and the bytes, so damaged rows stop here.
void PackedRows::unpack_band(std::uint32_t band, std::uint32_t* pixels) const {
    const std::size_t words = static_cast<std::size_t>(bytes_.size()) / 4;
    std::size_t at = band_start(band);
    const auto width = static_cast<std::size_t>(header_.width);
    const char* bytes = bytes_.constData();
    for (int y = 0; y < band_height(band); ++y) {
        std::uint32_t* row = pixels + static_cast<std::size_t>(y) * width;
        if (y == 0)
            std::memset(row, 0, width * 4);
        else
            std::memcpy(row, row - width, width * 4);
        if (at >= words) damaged("its rows are damaged");
        // Each row holds a span count, then one word per span, then the pixel words of all its
        // spans.
        const std::size_t spans = word(at++);
        if (spans > words - at) damaged("its rows are damaged");
        std::size_t given = at + spans;
        std::size_t x = 0;
        for (std::size_t span = 0; span < spans; ++span) {
            const std::uint32_t packed = word(at + span);
            // A span of 0x00030002 keeps 3 pixels from the row above, then copies 2 new ones.
            const std::size_t kept = packed >> 16, count = packed & 0xFFFF;
            x += kept;
            if (x > width || count > width - x || count > words - given) damaged("its rows are damaged");
            std::memcpy(row + x, bytes + given * 4, count * 4);
            x += count;
            given += count;
        }
        // The next row's span count follows the last pixel word.
        at = given;
    }
}

void PackedRows::draw(QPainter& painter, const QRect& area, double density) const {
    const auto band_rows = static_cast<int>(header_.band_rows);
    const int top = std::max(0, static_cast<int>(std::floor(area.top() * density)));
    // QRect's bottom is inclusive, hence the +1: logical rows 10 to 19 at density 2 need device
    // rows 20 up to, but not including, 40.
    const int bottom = std::min(height(), static_cast<int>(std::ceil((area.bottom() + 1) * density)));
    if (top >= bottom) return;
    const auto buffer =
        std::make_unique_for_overwrite<std::uint32_t[]>(static_cast<std::size_t>(width()) * header_.band_rows);
    for (auto band = static_cast<std::uint32_t>(top / band_rows); band * header_.band_rows < std::uint32_t(bottom);
         ++band) {
        unpack_band(band, buffer.get());
        const auto bytes_per_line = static_cast<qsizetype>(width()) * 4;
        // The image wraps the buffer without a copy, and it is drawn before the next band
        // overwrites the buffer.
        QImage rows(reinterpret_cast<const uchar*>(buffer.get()), width(), band_height(band), bytes_per_line, format());
        rows.setDevicePixelRatio(density);
        painter.drawImage(QPointF(0, band * header_.band_rows / density), rows);
    }
}

QImage PackedRows::unpacked() const {
    QImage image(width(), height(), format());
    for (std::uint32_t band = 0; band < header_.band_count; ++band) {
        // Each band is unpacked straight into the image, from that band's first scan line, since
        // rows of 32-bit pixels lie width words apart.
        auto* first_row = reinterpret_cast<std::uint32_t*>(image.scanLine(static_cast<int>(band * header_.band_rows)));
        unpack_band(band, first_row);
    }
    return image;
}

}  // namespace velmora::runtime
