#pragma once

#include <vector>

#include "solver/clock_time.h"

namespace velmora::solver {

// How the angle at a time is worked out, in degrees measured clockwise from twelve.
struct Working {
    double hour_hand;    // 30 for each hour past twelve and half a degree for each minute
    double minute_hand;  // 6 for each minute
    double apart;        // from the one hand to the other, from 0 up to 360
    double smaller;      // the smaller angle, as the answer has it: apart, or 360 minus it where that is over 180

    bool reflex() const noexcept { return apart > 180; }
};

Working working(ClockTime time);

// The other times of the 720 whose hands make the same smaller angle, in the order of the lists.
std::vector<ClockTime> times_with_same_angle(ClockTime time);

}  // namespace velmora::solver
