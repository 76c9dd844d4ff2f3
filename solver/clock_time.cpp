#include "solver/clock_time.h"

namespace velmora::solver {

ClockTime time_at(std::int16_t hour_position, std::int16_t minute_position) {
    // The hours stand in order from "1", so the hour is the position plus one; the minutes stand in
    // order from "0", so the minute is the position itself.
    return {hour_position + 1, minute_position};
}

}  // namespace velmora::solver
