#include "runtime/interface/run_time_error.h"

namespace velmora::runtime {

namespace {

std::string describe(const FailedCall& call) {
    return std::string("Run-time error: ") + call.control + " (" + std::string(to_string(call.interface_kind)) +
           "): " + std::string(to_string(call.operation)) + " failed: " + std::string(to_string(call.status));
}

}  // namespace

RunTimeError::RunTimeError(const std::string& message) : std::runtime_error("Run-time error: " + message) {}

RunTimeError::RunTimeError(FailedCall call) : std::runtime_error(describe(call)), call_(std::move(call)) {}

}  // namespace velmora::runtime
