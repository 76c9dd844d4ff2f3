#pragma once

#include <span>
#include <string_view>

#include "runtime/event.h"
#include "runtime/form_description.h"

namespace velmora::runtime {

// What the entry point hands to the runtime: the program's names, its start-up form and the form's
// event table.
struct Program {
    std::string_view command;  // the name it is started by, which the desktop knows its windows by
    std::string_view title;    // its name as people read it, on its message boxes
    const FormDescription& form;
    std::span<const Binding> bindings;
};

}  // namespace velmora::runtime
