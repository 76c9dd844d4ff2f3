#pragma once

#include <functional>
#include <string>

#include "runtime/interface/program_description.h"
#include "runtime/interface/run_time_error.h"

namespace velmora::runtime {

class Language;

// Tells the user of a run-time error that no handler trapped, in the language of the form whose
// handler let it pass. Tests put their own in place of the program's so that nothing blocks;
// without any, the error is only written to standard error.
using ErrorReporter = std::function<void(const RunTimeError&, const Language&)>;

// The reporter a program runs with: a line on standard error, then a message box with the same
// text and the program's title, after which the window goes on as its controls hold it.
ErrorReporter tell_the_user(const Program& program);

// The error as a user of the language reads it: a failed property call names its control, the
// control's interface, the operation and why it failed.
std::string describe(const RunTimeError& error, const Language& language);

// Puts a reporter in place and returns the one it replaces.
ErrorReporter set_error_reporter(ErrorReporter reporter);

void report(const RunTimeError& error, const Language& language);

}  // namespace velmora::runtime
