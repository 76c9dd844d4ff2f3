#pragma once

namespace velmora::runtime {

// While it lives, an allocation that fails ends the program with its line, which says that the
// memory ran out, and exit status 1, in place of an abort: from the start until the window is shown.
class MemoryFailureGuard {
public:
    MemoryFailureGuard();
    ~MemoryFailureGuard();
    MemoryFailureGuard(const MemoryFailureGuard&) = delete;
    MemoryFailureGuard& operator=(const MemoryFailureGuard&) = delete;
};

}  // namespace velmora::runtime
