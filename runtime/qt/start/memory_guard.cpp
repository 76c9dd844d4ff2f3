#include "runtime/qt/start/memory_guard.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>

#include "runtime/interface/translatable.h"
#include "runtime/qt/start/ending.h"

namespace velmora::runtime {

namespace {

// Made while memory is still there: once it has run out, the line must be written without any.
std::string out_of_memory_line;
std::new_handler previous_new_handler = nullptr;
std::terminate_handler previous_terminate_handler = nullptr;

[[noreturn]] void say_memory_ran_out() {
    std::fputs(out_of_memory_line.c_str(), stderr);
    std::_Exit(EXIT_FAILURE);
}

// Qt also reports an allocation that failed in its own code by throwing, which no code of the
// program's catches.
[[noreturn]] void end_as_before() {
    previous_terminate_handler();
    std::abort();
}

[[noreturn]] void end_on_uncaught() {
    if (const std::exception_ptr thrown = std::current_exception()) {
        try {
            std::rethrow_exception(thrown);
        } catch (const std::bad_alloc&) {
            say_memory_ran_out();
        } catch (...) {
            end_as_before();
        }
    }
    end_as_before();
}

}  // namespace

MemoryFailureGuard::MemoryFailureGuard() {
    //: The one line the program writes when its memory runs out while it starts.
    out_of_memory_line =
        line_for(said({QT_TRANSLATE_NOOP("Runtime", "cannot start: its memory ran out (see ulimit -v).")}));
    previous_new_handler = std::set_new_handler(say_memory_ran_out);
    previous_terminate_handler = std::set_terminate(end_on_uncaught);
}

MemoryFailureGuard::~MemoryFailureGuard() {
    std::set_new_handler(previous_new_handler);
    std::set_terminate(previous_terminate_handler);
}

}  // namespace velmora::runtime
