#pragma once

#include <functional>
#include <string_view>

#include "runtime/interface/program_description.h"
#include "runtime/interface/result.h"

// What only the tests need of a program, linked into the tests alone: its handlers run on a form
// that fails the property calls a test plants a fault in, and that counts an end of the program
// instead of ending it. The runtime itself knows nothing of it.
namespace velmora::test_seam {

// The program with every handler of its event table run through the seam. Its table lives as long
// as the test program; the latest call's program is the one whose handlers run.
runtime::Program through_seam(const runtime::Program& program);

// From now on the given operation of the named control fails, as the control would fail it with
// a value it cannot take.
void make_fail(std::string_view control, runtime::Operation operation);
// Every property call works again.
void clear_failures();

// While it is set, a handler that ends the program calls it instead, and is unwound as if the
// program had ended.
void on_end(std::function<void()> counter);

}  // namespace velmora::test_seam
