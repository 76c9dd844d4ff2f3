#pragma once

#include "runtime/interface/figure.h"
#include "runtime/interface/text.h"
#include "solver/working.h"

namespace velmora::solver {

// The clock at a time, as a figure the runtime draws: a round face with its twelve hour marks, the
// smaller angle between the hands shaded, the two hands, and the angle written across from the
// middle of the shaded sector, with room kept for the widest angle written. A screen reader calls
// the figure by the angle it shows.
runtime::Figure clock_figure(const Working& working, const runtime::Text& angle, const runtime::Text& widest_angle);

}  // namespace velmora::solver
