#include "median_cut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

namespace artgen {
namespace {

using Channel = std::uint8_t Rgb8::*;
constexpr std::array<Channel, 3> channels{&Rgb8::r, &Rgb8::g, &Rgb8::b};

struct Box {
    std::size_t begin{};
    std::size_t end{};
};

struct ChannelStats {
    double mean{};
    double squaredError{};
};

ChannelStats statsOf(std::span<const ColourCount> colours, Channel channel) {
    double weight = 0.0;
    double sum = 0.0;
    for (const ColourCount& entry : colours) {
        weight += static_cast<double>(entry.count);
        sum += static_cast<double>(entry.count) * (entry.colour.*channel);
    }
    const double mean = sum / weight;
    double squaredError = 0.0;
    for (const ColourCount& entry : colours) {
        const double deviation = (entry.colour.*channel) - mean;
        squaredError += static_cast<double>(entry.count) * deviation * deviation;
    }
    return {mean, squaredError};
}

double boxError(std::span<const ColourCount> colours) {
    double total = 0.0;
    for (const Channel channel : channels) {
        total += statsOf(colours, channel).squaredError;
    }
    return total;
}

Channel widestChannel(std::span<const ColourCount> colours) {
    Channel widest = channels[0];
    double largest = -1.0;
    for (const Channel channel : channels) {
        const double error = statsOf(colours, channel).squaredError;
        if (error > largest) {
            largest = error;
            widest = channel;
        }
    }
    return widest;
}

// Index of the box worth splitting most, or none when every box is a single colour.
std::optional<std::size_t> boxToSplit(const std::vector<Box>& boxes, std::span<const ColourCount> colours) {
    std::optional<std::size_t> best;
    double bestError = 0.0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].end - boxes[i].begin < 2) {
            continue;
        }
        const double error = boxError(colours.subspan(boxes[i].begin, boxes[i].end - boxes[i].begin));
        if (!best || error > bestError) {
            best = i;
            bestError = error;
        }
    }
    return best;
}

// Sorts the box along its widest channel and cuts it where half its pixels lie on each side.
std::size_t splitPoint(std::span<ColourCount> box) {
    const Channel channel = widestChannel(box);
    std::sort(box.begin(), box.end(), [channel](const ColourCount& a, const ColourCount& b) {
        if (a.colour.*channel != b.colour.*channel) {
            return a.colour.*channel < b.colour.*channel;
        }
        return a.colour < b.colour;
    });
    std::uint64_t total = 0;
    for (const ColourCount& entry : box) {
        total += entry.count;
    }
    std::uint64_t running = 0;
    std::size_t cut = 0;
    while (cut < box.size() - 1 && running + box[cut].count <= total / 2) {
        running += box[cut].count;
        ++cut;
    }
    return std::max<std::size_t>(cut, 1);
}

Rgb8 weightedMean(std::span<const ColourCount> box) {
    return toRgb8({statsOf(box, &Rgb8::r).mean, statsOf(box, &Rgb8::g).mean, statsOf(box, &Rgb8::b).mean});
}

}  // namespace

std::vector<Rgb8> medianCut(std::vector<ColourCount> colours, std::size_t maxEntries) {
    std::sort(colours.begin(), colours.end(), [](const ColourCount& a, const ColourCount& b) { return a.colour < b.colour; });
    std::vector<Box> boxes;
    if (!colours.empty() && maxEntries > 0) {
        boxes.push_back({0, colours.size()});
    }
    while (boxes.size() < maxEntries) {
        const auto index = boxToSplit(boxes, colours);
        if (!index) {
            break;
        }
        const Box box = boxes[*index];
        const std::size_t cut = box.begin + splitPoint(std::span(colours).subspan(box.begin, box.end - box.begin));
        boxes[*index] = {box.begin, cut};
        boxes.push_back({cut, box.end});
    }
    std::vector<Rgb8> palette;
    for (const Box& box : boxes) {
        palette.push_back(weightedMean(std::span<const ColourCount>(colours).subspan(box.begin, box.end - box.begin)));
    }
    return palette;
}

}  // namespace artgen
