#include "solver/working.h"

#include <cmath>

#include "solver/hand_angle.h"

namespace velmora::solver {

Working working(ClockTime time) {
    // Twelve o'clock is the top of the dial, where both hands start.
    const double hour_hand = 30.0 * (time.hour % 12) + 0.5 * time.minute;
    const double minute_hand = 6.0 * time.minute;
    const double apart = std::abs(hour_hand - minute_hand);
    // The answer's own calculation gives the smaller angle, which the working explains.
    return {hour_hand, minute_hand, apart, hand_angle(time).value()};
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
