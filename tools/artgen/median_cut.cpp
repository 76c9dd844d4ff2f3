/*
 * Picks a palette for a set of counted colours by median cut. The colours are sorted once and then
 * kept in one vector, and each box is a range of it. Each round picks the box with the largest
 * count-weighted squared error. It re-sorts that box along the channel with the most error and
 * cuts it at the weighted median. One half keeps the box's slot and the other is appended. When
 * the budget is reached or no box holds two colours, each box becomes its count-weighted mean
 * colour.
 */
#include "tools/artgen/median_cut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

namespace velmora::artgen {
namespace {

using Channel = std::uint8_t Rgb8::*;
constexpr std::array<Channel, 3> channels{&Rgb8::r, &Rgb8::g, &Rgb8::b};

// Half-open range [begin, end) of the sorted colours vector; the boxes together cover it without
// overlap.
struct Box {
    std::size_t begin{};
    std::size_t end{};
};

struct ChannelStats {
    double mean{};
    double squared_error{};
};

// Count-weighted mean of one channel, and the count-weighted sum of squared deviations from that
// mean.
ChannelStats stats_of(std::span<const ColourCount> colours, Channel channel) {
    double weight = 0.0;
    double sum = 0.0;
    for (const ColourCount& entry : colours) {
        weight += static_cast<double>(entry.count);
        sum += static_cast<double>(entry.count) * (entry.colour.*channel);
    }
    const double mean = sum / weight;
    double squared_error = 0.0;
    for (const ColourCount& entry : colours) {
        const double deviation = (entry.colour.*channel) - mean;
        squared_error += static_cast<double>(entry.count) * deviation * deviation;
    }
    return {mean, squared_error};
}

double box_error(std::span<const ColourCount> colours) {
    double total = 0.0;
    for (const Channel channel : channels) total += stats_of(colours, channel).squared_error;
    return total;
}

Channel widest_channel(std::span<const ColourCount> colours) {
    Channel widest = channels[0];
    double largest = -1.0;
    // The comparison is strict, so on a tie the earlier channel in r, g, b order wins.
    for (const Channel channel : channels) {
        const double error = stats_of(colours, channel).squared_error;
        if (error > largest) {
            largest = error;
            widest = channel;
        }
    }
    return widest;
}

// Index of the box worth splitting most, or none when every box is a single colour.
std::optional<std::size_t> box_to_split(const std::vector<Box>& boxes, std::span<const ColourCount> colours) {
    std::optional<std::size_t> best;
    double best_error = 0.0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // A box of one colour cannot be split.
        if (boxes[i].end - boxes[i].begin < 2) continue;
        const double error = box_error(colours.subspan(boxes[i].begin, boxes[i].end - boxes[i].begin));
        // Strict comparison: among equal errors the lowest index is split.
        if (!best || error > best_error) {
            best = i;
            best_error = error;
        }
    }
    return best;
}

// Sorts the box along its widest channel and cuts it where half its pixels lie on each side.
std::size_t split_point(std::span<ColourCount> box) {
    const Channel channel = widest_channel(box);
    // Ties on the channel fall back to the whole colour, so the order and the cut do not depend on
    // the input order.
    std::ranges::sort(box, [channel](const ColourCount& a, const ColourCount& b) {
        if (a.colour.*channel != b.colour.*channel) return a.colour.*channel < b.colour.*channel;
        return a.colour < b.colour;
    });
    std::uint64_t total = 0;
    for (const ColourCount& entry : box) total += entry.count;
    std::uint64_t running = 0;
    std::size_t cut = 0;
    // Counts 5, 1, 1, 3 give a total of 10 and a half of 5. The 5 fits (running 5), the next 1
    // would make 6, so the cut is 1. The loop bound always leaves at least one colour on the
    // right.
    while (cut < box.size() - 1 && running + box[cut].count <= total / 2) {
        running += box[cut].count;
        ++cut;
    }
    // Counts 9, 1 stop at cut 0, so the left side is forced to take one colour.
    return std::max<std::size_t>(cut, 1);
}

Rgb8 weighted_mean(std::span<const ColourCount> box) {
    return to_rgb8({stats_of(box, &Rgb8::r).mean, stats_of(box, &Rgb8::g).mean, stats_of(box, &Rgb8::b).mean});
}

}  // namespace

std::vector<Rgb8> median_cut(std::vector<ColourCount> colours, std::size_t max_entries) {
    // Sorting first makes the result depend only on the set of colours and their counts.
    std::ranges::sort(colours, [](const ColourCount& a, const ColourCount& b) { return a.colour < b.colour; });
    std::vector<Box> boxes;
    // With no colours or a zero budget there are no boxes, and the palette is empty.
    if (!colours.empty() && max_entries > 0) boxes.push_back({0, colours.size()});
    while (boxes.size() < max_entries) {
        const auto index = box_to_split(boxes, colours);
        if (!index) break;
        const Box box = boxes[*index];
        // The box is sorted in place within its own range only, and the offset is made absolute.
        const std::size_t cut = box.begin + split_point(std::span(colours).subspan(box.begin, box.end - box.begin));
        boxes[*index] = {box.begin, cut};
        boxes.push_back({cut, box.end});
    }
    std::vector<Rgb8> palette;
    palette.reserve(boxes.size());
    for (const Box& box : boxes)
        palette.push_back(weighted_mean(std::span<const ColourCount>(colours).subspan(box.begin, box.end - box.begin)));
    return palette;
}

}  // namespace velmora::artgen
