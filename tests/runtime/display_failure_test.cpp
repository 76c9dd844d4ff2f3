// Qt's Wayland platform says the connection broke in whichever of its threads notices first, and
// often in two at once; the program ends on those words with one line, never one a thread.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtGlobal>
#include <algorithm>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "runtime/interface/language.h"
#include "runtime/qt/platform.h"

namespace {

using velmora::runtime::DisplayFailureGuard;
using velmora::runtime::Language;

// Many threads released at once, each with Qt's last words: without the handler's lock, several
// lines come out before the first thread's exit ends the rest.
void connection_breaks_in_many_threads_at_once() {
    const DisplayFailureGuard guard("velmora", Language::english());
    constexpr int threads = 16;
    std::latch all_ready(threads);
    std::vector<std::jthread> noticing;
    noticing.reserve(threads);
    for (int thread = 0; thread < threads; ++thread)
        noticing.emplace_back([&] {
            all_ready.arrive_and_wait();
            qWarning("The Wayland connection broke. Did the Wayland compositor die?");
        });
}

std::ptrdiff_t lines(const std::string& text) { return std::ranges::count(text, '\n'); }

TEST(ConnectionBreaksDeathTest, SaidInManyThreadsAtOnceEndsTheProgramWithOneLine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The race shows in some runs only: without the lock, about one run in six wrote more lines.
    for (int run = 0; run < 50; ++run)
        EXPECT_EXIT(
            connection_breaks_in_many_threads_at_once(), testing::ExitedWithCode(1),
            testing::AllOf(testing::StartsWith("velmora: "),
                           testing::HasSubstr("Qt reports: The Wayland connection broke"), testing::ResultOf(lines, 1)))
            << "in run " << run;
}

}  // namespace
