#pragma once

#include <functional>

namespace velmora::runtime {

// Thrown by an intercepted end of the program to unwind the handler that asked for it; the
// runtime's event delivery swallows it.
struct EndIntercepted {};

std::function<void()>& end_interceptor();

}  // namespace velmora::runtime
