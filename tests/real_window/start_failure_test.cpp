// The program on a machine it cannot run on: no display, a platform without a screen, a Qt that
// cannot start, a screen of too few colours, too few files. Each time it says why in one line that
// names what is missing, or passes Qt's own reason on, and ends with status 1; it never dies of a
// signal, and never names a reason it has not been given.
#include <X11/keysym.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "real_window_fixture.h"
#include "tools/desktop_session/environment.h"
#include "tools/desktop_session/read_file.h"
#include "tools/desktop_session/scratch_folder.h"

// Last: its macros (None, Bool, ...) clash with the test framework's names.
#include <X11/Xlib.h>

namespace velmora::real_window {
namespace {

using desktop_session::Session;

// Where the program is started: with no desktop at all, or on an X server of its own.
enum class Desktop { none, true_colour, eight_bits };

struct StartFailure {
    const char* name;
    Desktop desktop;
    // "{broken}" stands for a folder that holds an empty file in place of a library Qt's X
    // platform loads.
    std::vector<std::string> environment;
    std::vector<std::string> limits;  // prlimit's options, set on the program alone
    std::vector<std::string> said;    // the line holds each of these
    std::vector<std::string> not_said;
};

void PrintTo(const StartFailure& failure, std::ostream* out) { *out << failure.name; }

const StartFailure start_failures[] = {
    {"NoDisplaySet", Desktop::none, {}, {}, {"no display is set", "DISPLAY", "WAYLAND_DISPLAY"}, {}},
    {"XServerGone", Desktop::none, {"DISPLAY=:9999"}, {}, {"the X display \":9999\" cannot be opened"}, {}},
    {"WaylandServerGone",
     Desktop::none,
     {"WAYLAND_DISPLAY=velmora-gone"},
     {},
     {"the Wayland display \"velmora-gone\" cannot be opened"},
     {}},
    {"WaylandAskedForWithoutItsDisplay",
     Desktop::none,
     {"QT_QPA_PLATFORM=wayland"},
     {},
     {"WAYLAND_DISPLAY", "\"wayland-0\""},
     {"\"\""}},
    {"PlatformNotInstalled",
     Desktop::none,
     {"QT_QPA_PLATFORM=velmora-none"},
     {},
     {"Qt's platform plugin \"velmora-none\" is not installed"},
     {}},
    {"PlatformWithoutAScreen",
     Desktop::none,
     {"QT_QPA_PLATFORM=linuxfb:fb=/dev/velmora-none"},
     {},
     {"the platform \"linuxfb\" offers no screen", "/dev/velmora-none"},
     {}},
    // The display works: a line that blames it sends the user after the wrong fault.
    {"QtLibraryBroken",
     Desktop::true_colour,
     {"LD_LIBRARY_PATH={broken}"},
     {},
     {"Qt reports: ", "\"xcb\""},
     {"display"}},
#if !defined(__SANITIZE_ADDRESS__)
    // The address sanitizer's shadow takes far more address space than such a limit leaves, so under
    // it the dynamic linker fails before the program runs. The limit leaves room for the program's
    // own pages (its pictures in every language among them), so that it is the program that
    // refuses, before Qt runs short.
    {"TooLittleAddressSpace", Desktop::true_colour, {}, {"--as=90177536"}, {"limit of memory is 86 MiB"}, {"display"}},
#endif
    {"EightBitScreen", Desktop::eight_bits, {}, {}, {"8 bits a pixel", "at least 15"}, {}},
    {"TooFewFiles", Desktop::true_colour, {}, {"--nofile=8"}, {"only 8 files", "ulimit -n"}, {}},
};

std::string replaced(std::string text, std::string_view mark, const std::string& by) {
    if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), by);
    return text;
}

struct ProgramEnd {
    std::optional<int> status;
    std::string output;
};

class StartFailures : public testing::TestWithParam<StartFailure> {
protected:
    ProgramEnd run_program() {
        const desktop_session::ScratchFolder scratch("velmora-start-failure");
        const auto broken = scratch.path() / "broken";
        std::filesystem::create_directory(broken);
        std::ofstream(broken / "libxcb-icccm.so.4").flush();

        std::vector<std::string> settings;
        for (const std::string& setting : GetParam().environment)
            settings.push_back(replaced(setting, "{broken}", broken.string()));
        std::optional<Session> session;
        if (GetParam().desktop == Desktop::none) {
            settings.push_back("XDG_RUNTIME_DIR=" + scratch.path().string());
            settings = desktop_session::clean_environment(settings);
        } else {
            const int bits = GetParam().desktop == Desktop::eight_bits ? 8 : 24;
            session.emplace(Session::Options{.screen = {.bits_per_pixel = bits}, .window_manager = false});
            settings = session->environment(settings);
        }
        std::vector<std::string> command;
        if (!GetParam().limits.empty()) {
            command = {"prlimit"};
            command.insert(command.end(), GetParam().limits.begin(), GetParam().limits.end());
            command.emplace_back("--");
        }
        command.emplace_back(VELMORA_PROGRAM);

        const auto output_file = scratch.path() / "output";
        ProgramEnd ending;
        {
            ChildProcess program(desktop_session::Command(command, settings), {.output_file = output_file});
            ending.status = program.wait_for_exit(default_deadline);
        }
        ending.output = desktop_session::read_file(output_file);
        return ending;
    }
};

// Whether an X server answers on the display, which the program would then open.
bool display_opens(const char* name) {
    Display* display = XOpenDisplay(name);
    if (display) XCloseDisplay(display);
    return display != nullptr;
}

TEST_P(StartFailures, TheProgramSaysWhyInOneLineAndExitsWithStatusOne) {
    ASSERT_FALSE(display_opens(":9999")) << "display :9999 is in use here";
    const ProgramEnd ending = run_program();

    ASSERT_TRUE(ending.status) << "the program is still running";
    EXPECT_TRUE(WIFEXITED(*ending.status) && WEXITSTATUS(*ending.status) == 1)
        << "the program " << describe_wait_status(*ending.status) << "; it wrote:\n"
        << ending.output;
    const std::string& text = ending.output;
    EXPECT_EQ(std::ranges::count(text, '\n'), 1) << text;
    EXPECT_TRUE(text.starts_with("velmora: ")) << text;
    for (const std::string& words : GetParam().said) EXPECT_NE(text.find(words), std::string::npos) << text;
    for (const std::string& words : GetParam().not_said) EXPECT_EQ(text.find(words), std::string::npos) << text;
    EXPECT_EQ(text.find("einstall"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(, StartFailures, testing::ValuesIn(start_failures),
                         [](const auto& info) { return std::string(info.param.name); });

struct FileLimit {
    const char* name;
    const char* limits;  // soft:hard, as prlimit takes them
};

void PrintTo(const FileLimit& limit, std::ostream* out) { *out << limit.name; }

// What the program needs, which it refuses to start below; and a soft limit below it that the hard
// limit lets the program raise.
const FileLimit file_limits[] = {{"AsManyAsItNeeds", "--nofile=64:64"}, {"SoftLimitItMayRaise", "--nofile=8:4096"}};

class FewFiles : public testing::TestWithParam<FileLimit> {};

// The first click used to open the pipes that ran out: the window is used as a person would, lists
// opened and picked from, the answer calculated, and the program lives on. As a person does, each
// step waits for what it did to show: a click while a list is open only closes it, and a press that
// follows the last one within a millisecond can be lost while the window manager still holds the
// pointer for its click-to-focus (openbox takes every press in a window first, then lets it go on).
// Each round picks the hour before (nine, eight, seven), so each answer differs from the one before.
TEST_P(FewFiles, TheWindowOpensAndWorks) {
    XSession x({"prlimit", GetParam().limits, "--", VELMORA_PROGRAM}, {});
    const auto below_list = [&] { return x.client_screenshot().region(layout::below_hour_list); };
    const auto answer = [&] { return x.client_screenshot().region(layout::answer); };
    const Image closed = below_list();
    for (int round = 0; round < 3; ++round) {
        x.click(layout::hour_list.centre());
        ASSERT_TRUE(wait_until([&] { return below_list() != closed; })) << "the list did not open in round " << round;
        x.tap_key(XK_Up);
        x.tap_key(XK_Return);
        ASSERT_TRUE(wait_until([&] { return below_list() == closed; })) << "the list did not close in round " << round;
        const Image before = answer();
        x.click(calculate_button.face.centre());
        ASSERT_TRUE(wait_until([&] { return answer() != before && ink_in(answer()).pixels > 0; }))
            << "no new answer appeared in round " << round;
    }
    EXPECT_TRUE(x.program().running()) << "the program wrote:\n" << x.program_output();
}

INSTANTIATE_TEST_SUITE_P(, FewFiles, testing::ValuesIn(file_limits),
                         [](const auto& info) { return std::string(info.param.name); });

// A screen of thousands of colours is one Qt draws on: the program refuses only fewer.
TEST(ThousandsOfColours, TheWindowOpensAndCalculates) {
    XSession x(VELMORA_PROGRAM, {}, {.bits_per_pixel = 16});
    x.click(calculate_button.face.centre());
    EXPECT_TRUE(wait_until([&] { return ink_in(x.client_screenshot().region(layout::answer)).pixels > 0; }))
        << "no answer appeared";
}

}  // namespace
}  // namespace velmora::real_window
