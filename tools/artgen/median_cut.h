#pragma once

#include <cstdint>
#include <vector>

#include "tools/artgen/colour.h"

namespace velmora::artgen {

struct ColourCount {
    Rgb8 colour;
    std::uint64_t count{};
};

// Reduces a set of distinct colours to at most `max_entries` representatives by
// median cut: the box of colours with the largest squared error is split at the
// weighted median of its widest channel until the budget is spent or every box
// holds one colour. With no more distinct colours than entries, the result is
// exactly the input colours. Deterministic: no randomness and a total order on colours.
std::vector<Rgb8> median_cut(std::vector<ColourCount> colours, std::size_t max_entries);

}  // namespace velmora::artgen
