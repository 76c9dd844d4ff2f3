#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "runtime/interface/reason.h"
#include "runtime/interface/result.h"

namespace velmora::runtime {

// An error thrown while a handler runs. It unwinds the handler, releasing every reference the
// handler holds, and reaches the runtime, which reports it in the language of the handler's form.
// Its what() is the reason in English.
class RunTimeError : public std::runtime_error {
public:
    explicit RunTimeError(Reason reason);
    explicit RunTimeError(FailedCall call);

    // Why, as the user is told: a failed property call names its control, the control's interface,
    // the operation and why it failed.
    const Reason& reason() const noexcept { return reason_; }
    const std::optional<FailedCall>& failed_call() const noexcept { return call_; }

private:
    Reason reason_;
    std::optional<FailedCall> call_;
};

// The control-call check: hands back the result of a property call, or throws the run-time error
// that names the failed call's control, its interface and the operation.
template <class T>
T check(Result<T> result) {
    if (!result) throw RunTimeError(std::move(result.error()));
    return std::move(*result);
}

inline void check(const Result<void>& result) {
    if (!result) throw RunTimeError(result.error());
}

}  // namespace velmora::runtime
