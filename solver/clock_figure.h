#pragma once

#include "runtime/interface/figure.h"
#include "runtime/interface/text.h"
#include "solver/working.h"

namespace velmora::solver {

// The clock at a time, as a figure the runtime draws: a round face with its twelve hour marks, the
// smaller angle between the hands shaded, the two hands, and the angle written across from the
// middle of the shaded sector. An angle too narrow to show by its shading alone is marked as a
// drawing marks a narrow gap: an arrow on each side pointing at it. A screen reader calls the figure
// by the angle it shows.
runtime::Figure clock_figure(const Working& working, const runtime::Text& angle);

}  // namespace velmora::solver
