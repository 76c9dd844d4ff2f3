#include "zoned_quantiser.h"

#include "median_cut.h"

#include <limits>
#include <map>
#include <numeric>
#include <stdexcept>

namespace artgen {
namespace {

struct PaletteRun {
    std::size_t first{};
    std::vector<Rgb8> colours;
};

std::vector<ColourCount> coloursOfZone(const Canvas& canvas, std::span<const int> zoneOfPixel, int zone) {
    std::map<Rgb8, std::uint64_t> counts;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (zoneOfPixel[static_cast<std::size_t>(y * canvas.width() + x)] == zone) {
                ++counts[toRgb8(canvas.at(x, y))];
            }
        }
    }
    std::vector<ColourCount> colours;
    for (const auto& [colour, count] : counts) {
        colours.push_back({colour, count});
    }
    return colours;
}

int squaredDistance(Rgb8 a, Rgb8 b) {
    const int dr = a.r - b.r;
    const int dg = a.g - b.g;
    const int db = a.b - b.b;
    return dr * dr + dg * dg + db * db;
}

// Nearest entry of the run; on a tie the lower index wins, keeping the result deterministic.
std::uint8_t nearestEntry(const PaletteRun& run, Rgb8 colour) {
    std::size_t best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < run.colours.size(); ++i) {
        const int distance = squaredDistance(run.colours[i], colour);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return static_cast<std::uint8_t>(run.first + best);
}

}  // namespace

IndexedImage quantiseByZone(const Canvas& canvas, std::span<const int> zoneOfPixel,
                            std::span<const std::size_t> entriesPerZone) {
    if (std::accumulate(entriesPerZone.begin(), entriesPerZone.end(), std::size_t{0}) > transparentIndex) {
        throw std::invalid_argument("zones ask for more colour-table entries than there are opaque ones");
    }
    IndexedImage image{canvas.width(), canvas.height(), {}, {}};
    std::vector<PaletteRun> runs;
    std::size_t next = 0;
    for (std::size_t zone = 0; zone < entriesPerZone.size(); ++zone) {
        PaletteRun run{next, medianCut(coloursOfZone(canvas, zoneOfPixel, static_cast<int>(zone)), entriesPerZone[zone])};
        std::copy(run.colours.begin(), run.colours.end(), image.palette.begin() + static_cast<std::ptrdiff_t>(next));
        next += entriesPerZone[zone];
        runs.push_back(std::move(run));
    }
    image.palette[transparentIndex] = {255, 255, 255};
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const int zone = zoneOfPixel[static_cast<std::size_t>(y * canvas.width() + x)];
            image.indices.push_back(zone == transparentZone
                                        ? transparentIndex
                                        : nearestEntry(runs.at(static_cast<std::size_t>(zone)), toRgb8(canvas.at(x, y))));
        }
    }
    return image;
}

}  // namespace artgen
