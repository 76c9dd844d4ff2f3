#pragma once

#include "runtime/interface/form_description.h"
#include "runtime/qt/words/wording.h"

namespace velmora::runtime {

class PictureView;

// A picture button names what it does and its key where the pointer rests on it, as desktop
// toolbars do, and tells a screen reader the same: "Calculate (Return)", with the key written as the
// desktop writes it in the user's language ("Strg+Q").
void describe_button(PictureView& view, const ControlDescription& description, const Wording& wording);

}  // namespace velmora::runtime
