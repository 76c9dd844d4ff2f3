#pragma once

#include "runtime/interface/explanation.h"
#include "runtime/interface/language.h"
#include "solver/working.h"

namespace velmora::solver {

// Why the answer for a time is what it is, in the form's language: the hands drawn at the time,
// the working in words and the other times with the same angle.
runtime::Explanation explain(ClockTime time, const runtime::Language& language);

}  // namespace velmora::solver
