/*
 * Builds an indexed image whose colour table is split into one run per zone. Each zone's distinct
 * pixel colours are counted, reduced by median_cut to that zone's entry count and copied into the
 * table at consecutive offsets; each pixel is then mapped to the nearest colour of its own zone's
 * run, or to transparent_index when its zone is transparent_zone. A zone's offset depends only on
 * the counts asked by the zones before it.
 */
#include "tools/artgen/zoned_quantiser.h"

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>
#include <stdexcept>

#include "tools/artgen/median_cut.h"

namespace velmora::artgen {
namespace {

// A zone's colours with the table index of its first one, so position i in colours is table entry
// first + i.
struct PaletteRun {
    std::size_t first{};
    std::vector<Rgb8> colours;
};

std::vector<ColourCount> colours_of_zone(const Canvas& canvas, std::span<const int> zone_of_pixel, int zone) {
    // The ordered map lists each distinct colour once, in key order, whatever order the pixels
    // come in.
    std::map<Rgb8, std::uint64_t> counts;
    std::size_t pixel = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        // pixel advances together with x, matching the row-by-row layout of zone_of_pixel.
        for (int x = 0; x < canvas.width(); ++x, ++pixel)
            if (zone_of_pixel[pixel] == zone) ++counts[to_rgb8(canvas.at(x, y))];
    }
    std::vector<ColourCount> colours;
    colours.reserve(counts.size());
    for (const auto& [colour, count] : counts) colours.push_back({colour, count});
    return colours;
}

int squared_distance(Rgb8 a, Rgb8 b) {
    const int dr = a.r - b.r;
    const int dg = a.g - b.g;
    const int db = a.b - b.b;
    return dr * dr + dg * dg + db * db;
}

// Nearest entry of the run; on a tie the lower index wins, keeping the result deterministic.
std::uint8_t nearest_entry(const PaletteRun& run, Rgb8 colour) {
    std::size_t best = 0;
    int best_distance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < run.colours.size(); ++i) {
        const int distance = squared_distance(run.colours[i], colour);
        if (distance < best_distance) {
            best_distance = distance;
            best = i;
        }
    }
    // The result counts from the start of the whole colour table, not from the run.
    return static_cast<std::uint8_t>(run.first + best);
}

}  // namespace

IndexedImage quantise_by_zone(const Canvas& canvas, std::span<const int> zone_of_pixel,
                              std::span<const std::size_t> entries_per_zone) {
    // Opaque entries run from 0 up to transparent_index - 1, so the runs together may fill that
    // many at most.
    if (std::accumulate(entries_per_zone.begin(), entries_per_zone.end(), std::size_t{0}) > transparent_index)
        throw std::invalid_argument("zones ask for more colour-table entries than there are opaque ones");
    if (zone_of_pixel.size() != static_cast<std::size_t>(canvas.width()) * static_cast<std::size_t>(canvas.height()))
        throw std::invalid_argument("every pixel of the canvas needs a zone");
    IndexedImage image{canvas.width(), canvas.height(), {}, {}};
    std::vector<PaletteRun> runs;
    std::size_t next = 0;
    for (std::size_t zone = 0; zone < entries_per_zone.size(); ++zone) {
        PaletteRun run{
            next, median_cut(colours_of_zone(canvas, zone_of_pixel, static_cast<int>(zone)), entries_per_zone[zone])};
        // The run is copied at offset next, which then grows by the requested count rather than by
        // how many colours median cut returned. Example: counts {3, 4} put zone 0 at entries 0 to
        // 2 and zone 1 at 3 to 6.
        std::ranges::copy(run.colours, image.palette.begin() + static_cast<std::ptrdiff_t>(next));
        next += entries_per_zone[zone];
        runs.push_back(std::move(run));
    }
    // The transparent entry is given white as its colour.
    image.palette[transparent_index] = {255, 255, 255};
    std::size_t pixel = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x, ++pixel) {
            // A zone other than transparent_zone that has no entry count, negative ones included
            // since they convert to huge sizes, makes runs.at throw std::out_of_range.
            const int zone = zone_of_pixel[pixel];
            image.indices.push_back(zone == transparent_zone ? transparent_index
                                                             : nearest_entry(runs.at(static_cast<std::size_t>(zone)),
                                                                             to_rgb8(canvas.at(x, y))));
        }
    }
    return image;
}

}  // namespace velmora::artgen
