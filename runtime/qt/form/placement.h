#pragma once

#include <QRect>

#include "runtime/interface/form_description.h"

namespace velmora::runtime {

// Twips to whole pixels at 15 twips each: the one place where the form's stored units become Qt's.
int pixels(Twips twips);

// The control's place on its form in pixels. A language written from right to left mirrors the form
// as those desktops mirror programs: a control stands as far from the right edge as it was stored
// from the left.
QRect place(const ControlDescription& control, const FormDescription& form, bool mirrored);

}  // namespace velmora::runtime
