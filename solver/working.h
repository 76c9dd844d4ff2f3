#pragma once

#include <cstdint>
#include <vector>

namespace velmora::solver {

// A time as the two lists show it: the hour from 1 to 12, the minute from 0 to 59.
struct ClockTime {
    int hour;
    int minute;

    bool operator==(const ClockTime&) const = default;
};

// The time chosen by the positions of the two lists.
ClockTime time_at(std::int16_t hour_position, std::int16_t minute_position);

// How the angle at a time is worked out, in degrees measured clockwise from twelve.
struct Working {
    double hour_hand;    // 30 for each hour past twelve and half a degree for each minute
    double minute_hand;  // 6 for each minute
    double apart;        // from the one hand to the other, from 0 up to 360
    double smaller;      // the smaller angle: apart, or 360 minus it where that is over 180

    bool reflex() const noexcept { return apart > 180; }
};

Working working(ClockTime time);

// The other times of the 720 whose hands make the same smaller angle, in the order of the lists.
std::vector<ClockTime> times_with_same_angle(ClockTime time);

}  // namespace velmora::solver
