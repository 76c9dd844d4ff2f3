#pragma once

#include <QFont>

#include "runtime/interface/form_description.h"

namespace velmora::runtime {

// A stored font as Qt draws it: points at the 96 dots per inch at which the stored sizes hold, so
// that a text keeps its size against the pixel-sized form whatever density the screen reports, and
// a face the desktop lacks as the nearest one of the same kind it has.
QFont qfont(const Font& font);

}  // namespace velmora::runtime
