#pragma once

#include <functional>
#include <string_view>

#include "runtime/result.h"

// Hooks for tests only: they let a test make a chosen property call fail and keep the program up
// when a handler asks to end it.
namespace velmora::runtime::test_seam {

// From now on the given operation of the named control fails with an injected failure.
void make_fail(std::string_view control, Operation operation);
// Every property call works again.
void clear_failures();
bool fails(std::string_view control, Operation operation);

// While an interceptor is set, ending the program calls it and unwinds the handler instead of
// ending the process.
void intercept_end(std::function<void()> interceptor);

}  // namespace velmora::runtime::test_seam
