#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "runtime/control.h"
#include "runtime/status.h"

namespace velmora::runtime {

// The control call that failed, as the control-call check was told of it.
struct FailedCall {
    std::string control;
    Interface interface_kind;
    Operation operation;
    Status status;
};

// An error raised while a handler runs. It unwinds the handler, releasing every reference the
// handler holds, and reaches the runtime, which reports it.
class RunTimeError : public std::runtime_error {
public:
    explicit RunTimeError(const std::string& message);
    explicit RunTimeError(FailedCall call);

    const std::optional<FailedCall>& failed_call() const noexcept { return call_; }

private:
    std::optional<FailedCall> call_;
};

// The control-call check: hands back the result of a property call, or raises the run-time error
// that names the control, its interface and the operation.
[[noreturn]] void raise_failed_call(Status status, const Control& control, Operation operation);

template <class T>
T check(Result<T> result, const Control& control, Operation operation) {
    if (!result) raise_failed_call(result.error(), control, operation);
    return std::move(*result);
}

inline void check(Result<void> result, const Control& control, Operation operation) {
    if (!result) raise_failed_call(result.error(), control, operation);
}

}  // namespace velmora::runtime
