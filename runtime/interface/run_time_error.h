#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "runtime/interface/result.h"

namespace velmora::runtime {

// An error thrown while a handler runs. It unwinds the handler, releasing every reference the
// handler holds, and reaches the runtime, which reports it.
class RunTimeError : public std::runtime_error {
public:
    explicit RunTimeError(const std::string& message);
    explicit RunTimeError(FailedCall call);

    const std::optional<FailedCall>& failed_call() const noexcept { return call_; }

private:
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
