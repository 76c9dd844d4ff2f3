#include "solver/working.h"

#include <cmath>

namespace velmora::solver {

ClockTime time_at(std::int16_t hour_position, std::int16_t minute_position) {
    // The hours stand in order from "1", so the hour is the position plus one; the minutes stand in
    // order from "0", so the minute is the position itself.
    return {hour_position + 1, minute_position};
}

Working working(ClockTime time) {
    // Twelve o'clock is the top of the dial, where both hands start.
    const double hour_hand = 30.0 * (time.hour % 12) + 0.5 * time.minute;
    const double minute_hand = 6.0 * time.minute;
    const double apart = std::abs(hour_hand - minute_hand);
    return {hour_hand, minute_hand, apart, apart > 180 ? 360 - apart : apart};
}

std::vector<ClockTime> times_with_same_angle(ClockTime time) {
    // Every angle is a whole number of half degrees, so the doubles compare exactly.
    const double angle = working(time).smaller;
    std::vector<ClockTime> same;
    for (int hour = 1; hour <= 12; ++hour)
        for (int minute = 0; minute < 60; ++minute) {
            const ClockTime other{hour, minute};
            if (other != time && working(other).smaller == angle) same.push_back(other);
        }
    return same;
}

}  // namespace velmora::solver
