#pragma once

#include <span>
#include <string_view>

#include "runtime/interface/event.h"
#include "runtime/interface/form_description.h"

namespace velmora::runtime {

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
