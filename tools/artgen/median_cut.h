#pragma once

#include "colour.h"

#include <cstdint>
#include <vector>

namespace artgen {

struct ColourCount {
    Rgb8 colour;
    std::uint64_t count{};
};

// Reduces a set of distinct colours to at most `maxEntries` representatives by
// median cut: the box of colours with the largest squared error is split at the
// weighted median of its widest channel until the budget is spent or every box
// holds one colour. With no more distinct colours than entries, the result is
// exactly the input colours. Deterministic: no randomness and a total order on colours.
std::vector<Rgb8> medianCut(std::vector<ColourCount> colours, std::size_t maxEntries);

}  // namespace artgen
