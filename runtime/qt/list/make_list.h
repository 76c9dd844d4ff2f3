#pragma once

#include <QRect>

#include "runtime/interface/form_description.h"
#include "runtime/qt/words/wording.h"

class QWidget;

namespace velmora::runtime {

class DropDown;

// The widget of a drop-down list as its description has it, at its place on the window (in
// pixels): its items, whole numbers written as the language writes numbers, in its font.
DropDown* make_list(const ControlDescription& description, QWidget& window, const Wording& wording, QRect place);

}  // namespace velmora::runtime
