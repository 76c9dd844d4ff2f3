#pragma once

#include <span>
#include <string_view>

#include "runtime/form_description.h"

namespace velmora::runtime {

class Form;

enum class Event { load, click, mouse_down, mouse_up };

enum class MouseButton { left = 1, right = 2, middle = 4 };

// The shift keys held during a mouse event, as a sum of these.
enum Shift : int { shift_key = 1, ctrl_key = 2, alt_key = 4 };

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

// What the entry point hands to the runtime: the program's names, its start-up form and the form's
// event table.
struct Program {
    std::string_view command;  // the name it is started by, which the desktop knows its windows by
    std::string_view title;    // its name as people read it, on its message boxes
    const FormDescription& form;
    std::span<const Binding> bindings;
    // The name of its desktop entry without ".desktop", by which Wayland desktops know its windows
    // (as X desktops know them by the command); none: Qt's own choice.
    std::string_view desktop_entry = {};
};

}  // namespace velmora::runtime
