#pragma once

#include "icon_image.h"

#include <array>
#include <cstdint>

namespace artgen {

// What each pixel of the icon's wall clock is part of; each rendering of the
// icon gives the parts its own colours.
enum class ClockPart : std::uint8_t { none, outline, bandLit, bandShaded, innerLine, dial, mark, shadow };

using ClockGrid = std::array<ClockPart, iconSize * iconSize>;

// The square wall clock at three o'clock, its frame starting at row `top`.
ClockGrid drawClock(int top);

// Adds a shadow two pixels to the right and below the clock, where nothing else is drawn.
ClockGrid withShadow(const ClockGrid& clock);

}  // namespace artgen
