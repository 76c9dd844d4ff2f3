#pragma once

#include <chrono>
#include <thread>

namespace velmora::desktop_session {

// How long anything awaited may take before it counts as never coming. Far beyond what the slowest
// run needs (the sanitizer build on a small machine with both cores busy beside it): a wait ends
// as soon as what it waits for is there, so only a fault ever reaches this, and no speed is judged.
// Test runners' own limits stand above it.
inline constexpr std::chrono::milliseconds default_deadline = std::chrono::minutes(2);

// Polls until the condition holds or the deadline passes; says whether it held.
template <class Condition>
bool wait_until(Condition condition, std::chrono::milliseconds deadline = default_deadline) {
    const auto until = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return true;
}

}  // namespace velmora::desktop_session
