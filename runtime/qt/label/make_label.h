#pragma once

#include <QRect>

#include "runtime/interface/form_description.h"
#include "runtime/qt/words/wording.h"

class QWidget;

namespace velmora::runtime {

class FormLabel;

// The widget of a label as its description has it, at its place on the window (in pixels): its
// caption in the form's language, its font and alignment, the keys that copy or explain it. A
// caption that a language makes longer than its place grows it on the side the text starts from,
// away from what follows it (a label's list stands after it); a centred one grows on both.
FormLabel* make_label(const ControlDescription& description, QWidget& window, const Wording& wording, QRect place);

}  // namespace velmora::runtime
