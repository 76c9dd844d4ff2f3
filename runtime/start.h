#pragma once

#include <memory>

#include "runtime/form.h"
#include "runtime/program.h"

namespace velmora::runtime {

// Starts the program: builds its form, delivers Load, shows the window and runs the message loop
// until the program ends. It never returns.
[[noreturn]] void start(const Program& program);

// All of start but the message loop, for a caller that already has a Qt application: builds the
// form, delivers Load, shows the window centred and gives the focus to the first control in the tab
// order that can take it.
std::unique_ptr<Form> open(const Program& program);

// Ends the program at once with exit status 0; none of its code runs afterwards.
[[noreturn]] void end_program();

}  // namespace velmora::runtime
