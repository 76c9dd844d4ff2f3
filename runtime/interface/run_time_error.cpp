#include "runtime/interface/run_time_error.h"

#include "runtime/interface/placeholders.h"

namespace velmora::runtime {

namespace {

std::string in_english(const Reason& reason) {
    std::string message = filled(reason.english, reason.values);
    if (!reason.count) return message;
    const std::string count = std::to_string(*reason.count);
    for (auto at = message.find("%n"); at != std::string::npos; at = message.find("%n", at + count.size()))
        message.replace(at, 2, count);
    return message;
}

// The failed call's sentence with its words as written; the runtime says them in the user's
// language when it reports the error.
Reason reason_for(const FailedCall& call) {
    return {sentence_for(call.operation),
            {call.control, std::string(to_string(call.interface_kind)), std::string(to_string(call.status))}};
}

}  // namespace

RunTimeError::RunTimeError(Reason reason) : std::runtime_error(in_english(reason)), reason_(std::move(reason)) {}

RunTimeError::RunTimeError(FailedCall call) : RunTimeError(reason_for(call)) { call_ = std::move(call); }

}  // namespace velmora::runtime
