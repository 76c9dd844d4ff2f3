/*
 * Packs a picture's rows into words, each row coded against the row above it as spans of differing
 * pixels. Every band of packed_band_rows rows starts again from a clear row, so each band unpacks
 * alone. pack gathers the rows and the band offsets, then puts a header and the offset table in
 * front of them.
 */
#include "pack.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "runtime/formats/packed_picture.h"
#include "runtime/formats/ready_picture.h"

namespace velmora::pack_picture {

namespace {

using runtime::packed_band_rows;
using runtime::packed_span;

// Pixels that stay as the row above has them between two spans are given again when there are at
// most this many: a span costs a word as a pixel does, and more to unpack than a few pixels.
constexpr std::size_t shortest_kept_gap = 3;

struct Span {
    std::size_t first, end;
};

// With differences at 0 and 3 the gap is 3 - 1 = 2, so they join into one span from 0 to 4;
// differences at 0 and 4 stay apart.
std::vector<Span> differing_spans(std::span<const std::uint32_t> row, std::span<const std::uint32_t> above) {
    std::vector<Span> spans;
    for (std::size_t x = 0; x < row.size(); ++x) {
        if (row[x] == above[x]) continue;
        if (!spans.empty() && x - spans.back().end < shortest_kept_gap)
            spans.back().end = x + 1;
        else
            spans.push_back({x, x + 1});
    }
    return spans;
}

// Writes the span count, then one word per span giving its distance from the previous span's end
// and its length, then the pixels of all spans in order. A row equal to the one above costs one
// word, a zero.
void pack_row(std::span<const std::uint32_t> row, std::span<const std::uint32_t> above,
              std::vector<std::uint32_t>& words) {
    const std::vector<Span> spans = differing_spans(row, above);
    words.push_back(static_cast<std::uint32_t>(spans.size()));
    std::size_t x = 0;
    for (const Span& span : spans) {
        words.push_back(
            packed_span(static_cast<std::uint32_t>(span.first - x), static_cast<std::uint32_t>(span.end - span.first)));
        x = span.end;
    }
    for (const Span& span : spans)
        words.insert(words.end(), row.begin() + static_cast<std::ptrdiff_t>(span.first),
                     row.begin() + static_cast<std::ptrdiff_t>(span.end));
}

std::span<const std::uint32_t> row_of(const QImage& image, int y) {
    return {reinterpret_cast<const std::uint32_t*>(image.constScanLine(y)), static_cast<std::size_t>(image.width())};
}

}  // namespace

std::vector<std::uint32_t> pack(const QImage& image) {
    const auto width = static_cast<std::uint32_t>(image.width());
    const auto height = static_cast<std::uint32_t>(image.height());
    // Rounds up, so with bands of 32 rows a picture of 70 rows makes 3 bands.
    const std::uint32_t band_count = (height + packed_band_rows - 1) / packed_band_rows;
    const bool opaque = !image.hasAlphaChannel();

    std::vector<std::uint32_t> rows, band_offsets;
    const std::vector<std::uint32_t> clear(width, 0);
    for (std::uint32_t y = 0; y < height; ++y) {
        const bool band_start = y % packed_band_rows == 0;
        // Offsets count words from the start of the rows, not from the start of the whole stream.
        if (band_start) band_offsets.push_back(static_cast<std::uint32_t>(rows.size()));
        std::span<const std::uint32_t> row = row_of(image, static_cast<int>(y));
        // The first row of a band is compared with a clear row, so no band depends on an earlier
        // one.
        std::span<const std::uint32_t> above = band_start ? std::span(clear) : row_of(image, static_cast<int>(y) - 1);
        pack_row(row, above, rows);
    }

    const runtime::PackedPictureHeader header{runtime::packed_picture_tag,
                                              width,
                                              height,
                                              opaque ? runtime::ready_picture_opaque : 0,
                                              packed_band_rows,
                                              band_count};
    // The header is copied in as whole words, so its size is taken in four-byte units.
    std::vector<std::uint32_t> words(sizeof header / sizeof(std::uint32_t));
    std::memcpy(words.data(), &header, sizeof header);
    words.insert(words.end(), band_offsets.begin(), band_offsets.end());
    words.insert(words.end(), rows.begin(), rows.end());
    return words;
}

}  // namespace velmora::pack_picture
