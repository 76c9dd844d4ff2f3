#pragma once

#include "runtime/interface/program_description.h"

namespace velmora::app {

// Velmora as the runtime runs it: its names, the window Main and Main's event table.
runtime::Program program();

}  // namespace velmora::app
