#pragma once

#include "runtime/interface/form_description.h"

namespace velmora::window {

// The window Main: the program's one form, as stored.
extern const runtime::FormDescription main_form;

}  // namespace velmora::window
