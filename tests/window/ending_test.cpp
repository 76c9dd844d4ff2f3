/*
 * Runs the program named by each Ending row, with an environment cleared down to the offscreen Qt
 * platform, and expects it to end on its own within twenty seconds with a normal exit and status
 * 0. The row's name becomes the test's suffix, and its how phrase fills the failure messages and
 * PrintTo's output. The child's output goes to a file in a scratch folder and is printed when the
 * status is wrong.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <optional>
#include <string>

#include "tools/desktop_session/child_process.h"
#include "tools/desktop_session/environment.h"
#include "tools/desktop_session/read_file.h"
#include "tools/desktop_session/scratch_folder.h"

namespace {

namespace session = velmora::desktop_session;

struct Ending {
    const char* name;
    const char* how;
    const char* program;
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.how; }

class ProgramEnds : public testing::TestWithParam<Ending> {};

// Both ways out end the process at once with status 0.
TEST_P(ProgramEnds, WithStatusZero) {
    const session::ScratchFolder scratch("velmora-ending");
    const auto output = scratch.path() / "output";
    std::optional<int> status;
    {
        session::ChildProcess program(
            session::Command({GetParam().program}, session::clean_environment({"QT_QPA_PLATFORM=offscreen"})),
            {.output_file = output});
        status = program.wait_for_exit(std::chrono::seconds(20));
    }
    ASSERT_TRUE(status) << "the program did not end after " << GetParam().how;
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
        << "the program " << session::describe_wait_status(*status) << "; it wrote:\n"
        << session::read_file(output);
}

INSTANTIATE_TEST_SUITE_P(AfterTheUser, ProgramEnds,
                         testing::Values(Ending{"ClosingTheWindow", "closing the window", DRIVEN_CLOSE},
                                         Ending{"ClickingExit", "clicking Exit", DRIVEN_EXIT_CLICK}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
