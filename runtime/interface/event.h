#pragma once

#include <string_view>

#include "runtime/interface/form_description.h"

namespace velmora::runtime {

class Form;

enum class Event { load, click, mouse_down, mouse_up };

enum class MouseButton { left = 1, right = 2, middle = 4 };

// The shift keys held during a mouse event, as a sum of these.
enum Shift : int { shift_key = 1, ctrl_key = 2, alt_key = 4 };

// What a mouse event tells its handler: the button, the shift keys held and the pointer's place on
// the control, in twips from its top-left corner.
struct EventArgs {
    MouseButton button = MouseButton::left;
    int shift = 0;
    Twips x = 0, y = 0;
};

using Handler = void (*)(Form& form, const EventArgs& args);

// One row of a program's event table: the handler that the runtime calls for an event of a
// control. The form itself is named by its own name.
struct Binding {
    std::string_view control;
    Event event;
    Handler handler;
};

}  // namespace velmora::runtime
