#include <gtest/gtest.h>

#include <QProcess>

namespace {

struct Ending {
    const char* name;
    const char* how;
    const char* program;
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.how; }

class ProgramEnds : public testing::TestWithParam<Ending> {};

// Both ways out end the process at once with status 0 and nothing said.
TEST_P(ProgramEnds, WithStatusZero) {
    QProcess program;
    program.start(QString::fromUtf8(GetParam().program), {});
    ASSERT_TRUE(program.waitForFinished(20000)) << "the program did not end after " << GetParam().how;
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(AfterTheUser, ProgramEnds,
                         testing::Values(Ending{"ClosingTheWindow", "closing the window", DRIVEN_CLOSE},
                                         Ending{"ClickingExit", "clicking Exit", DRIVEN_EXIT_CLICK}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
