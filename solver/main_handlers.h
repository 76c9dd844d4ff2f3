#pragma once

#include <span>

#include "runtime/interface/event.h"

namespace velmora::solver {

// The event table of the window Main: which handler runs for which event of which control.
std::span<const runtime::Binding> main_bindings();

}  // namespace velmora::solver
