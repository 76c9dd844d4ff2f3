#pragma once

#include <chrono>
#include <thread>

namespace velmora::desktop_session {

// Generous: the machine is small and shared, and a slow start is not a fault anyone here looks for.
inline constexpr std::chrono::milliseconds default_deadline = std::chrono::seconds(30);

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
