#pragma once

#include <functional>

#include "runtime/run_time_error.h"

namespace velmora::runtime {

// Tells the user of a run-time error that no handler trapped. By default a line on standard error
// and a message box; tests put their own in its place so that nothing blocks.
using ErrorReporter = std::function<void(const RunTimeError&)>;

// Puts a reporter in place and returns the one it replaces.
ErrorReporter set_error_reporter(ErrorReporter reporter);

void report(const RunTimeError& error);

}  // namespace velmora::runtime
