#pragma once

#include <cstdint>

namespace velmora::solver {

// A time as the two lists show it: the hour from 1 to 12, the minute from 0 to 59.
struct ClockTime {
    int hour;
    int minute;

    bool operator==(const ClockTime&) const = default;
};

// The time chosen by the positions of the two lists.
ClockTime time_at(std::int16_t hour_position, std::int16_t minute_position);

}  // namespace velmora::solver
