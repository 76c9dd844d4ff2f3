#pragma once

#include "runtime/interface/program_description.h"

namespace velmora::runtime {

// Starts the program: chooses the user's language, builds its form, delivers Load, shows the window
// and runs the message loop until the program ends. It never returns.
[[noreturn]] void start(const Program& program);

}  // namespace velmora::runtime
