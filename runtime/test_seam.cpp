/*
 * Keeps a process-wide set of control name and operation pairs that tests mark as failing, and the
 * single end interceptor that end_program consults.
 */
#include "runtime/test_seam.h"

#include <set>
#include <string>
#include <utility>

#include "src/end_intercepted.h"

namespace velmora::runtime::test_seam {

namespace {

std::set<std::pair<std::string, Operation>, std::less<>>& failing_calls() {
    static std::set<std::pair<std::string, Operation>, std::less<>> calls;
    return calls;
}

}  // namespace

void make_fail(std::string_view control, Operation operation) { failing_calls().emplace(control, operation); }

void clear_failures() { failing_calls().clear(); }

bool fails(std::string_view control, Operation operation) {
    const auto& calls = failing_calls();
    // The empty check avoids building a std::string on every property call while no test has
    // marked a failure.
    return !calls.empty() && calls.contains(std::pair{std::string(control), operation});
}

void intercept_end(std::function<void()> interceptor) { end_interceptor() = std::move(interceptor); }

}  // namespace velmora::runtime::test_seam

namespace velmora::runtime {

// Lives outside test_seam so that end_program can read it.
std::function<void()>& end_interceptor() {
    static std::function<void()> interceptor;
    return interceptor;
}

}  // namespace velmora::runtime
