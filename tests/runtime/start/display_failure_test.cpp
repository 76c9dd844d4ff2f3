// Qt's Wayland platform says the connection broke in whichever of its threads notices first, and
// often in two at once; the program ends on those words with one line, never a line for each thread.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtGlobal>
#include <algorithm>
#include <latch>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "runtime/interface/language.h"
#include "runtime/qt/start/ending.h"
#include "runtime/qt/start/qt_messages.h"
#include "runtime/qt/start/quiet_terminal.h"

namespace {

using velmora::runtime::DisplayFailureGuard;
using velmora::runtime::keep_the_terminal_quiet;

// Many threads released at once, each with Qt's last words: when each thread wrote its own line,
// several came out before the first thread's exit ended the rest.
void connection_breaks_in_many_threads_at_once() {
    constexpr int threads = 64;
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

// The compositor may break off while the program starts, where its start-up guard hears Qt, or once
// the window is up, where the terminal is kept quiet; the program keeps it quiet from its first step,
// and the guard hears Qt while it lives.
enum class When { starting, window_up };

void PrintTo(When when, std::ostream* out) { *out << (when == When::starting ? "starting" : "window up"); }

void break_connection(When when) {
    keep_the_terminal_quiet();
    velmora::runtime::speak_as("velmora");
    std::optional<DisplayFailureGuard> guard(std::in_place);
    if (when == When::window_up) guard.reset();
    connection_breaks_in_many_threads_at_once();
}

class ConnectionBreaksDeathTest : public testing::TestWithParam<When> {};

TEST_P(ConnectionBreaksDeathTest, SaidInManyThreadsAtOnceEndsTheProgramWithOneLine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The race shows in some runs only: when each thread wrote its line, 13 to 24 of 50 wrote more.
    for (int run = 0; run < 50; ++run)
        EXPECT_EXIT(
            break_connection(GetParam()), testing::ExitedWithCode(1),
            testing::AllOf(testing::StartsWith("velmora: "),
                           testing::HasSubstr("Qt reports: The Wayland connection broke"), testing::ResultOf(lines, 1)))
            << "in run " << run;
}

INSTANTIATE_TEST_SUITE_P(, ConnectionBreaksDeathTest, testing::Values(When::starting, When::window_up),
                         [](const auto& info) {
                             return std::string(info.param == When::starting ? "Starting" : "WindowUp");
                         });

}  // namespace
