#pragma once

#include <array>
#include <cstdint>

#include "tools/artgen/icon_image.h"

namespace velmora::artgen {

// What each pixel of the icon's wall clock is part of; each rendering of the
// icon gives the parts its own colours.
enum class ClockPart : std::uint8_t { none, outline, band_lit, band_shaded, inner_line, dial, mark, shadow };

using ClockGrid = std::array<ClockPart, icon_pixel_count>;

// The square wall clock at three o'clock, its frame starting at row `top`.
ClockGrid draw_clock(int top);

// Adds a shadow two pixels to the right and below the clock, where nothing else is drawn.
ClockGrid with_shadow(const ClockGrid& clock);

}  // namespace velmora::artgen
