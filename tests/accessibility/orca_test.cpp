// Orca, Debian's screen reader, meets the real window as a blind user does: started first in a
// desktop session with a session bus and the accessibility bus, it switches accessibility on, the
// program comes up and is driven with the keyboard, the mouse and the buttons' press action, and
// what Orca says is read from its own log, where it writes each utterance as "SPEECH OUTPUT: '...'"
// whether or not a speech synthesiser can play it.

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/real_window/real_window_fixture.h"
#include "tests/real_window/x_session.h"
#include "tools/desktop_session/read_file.h"
#include "tools/desktop_session/scratch_folder.h"

namespace velmora::accessibility {
namespace {

using desktop_session::ChildProcess;
using desktop_session::Command;
using desktop_session::read_file;
using desktop_session::ScratchFolder;
using desktop_session::Session;
using desktop_session::wait_until;
using real_window::XSession;

using Utterances = std::vector<std::string>;

// Long enough for Orca to start and for each utterance on a small shared machine; each wait ends as
// soon as what it waits for is heard.
constexpr std::chrono::seconds patience{45};
// How long nothing more is said before a count of what was said is taken.
constexpr std::chrono::milliseconds quiet{1500};

// Orca writes its log in blocks; its preferences folder may hold code that it runs at start, which
// here makes the log go out a line at a time, so each utterance can be read as it is said. Orca
// logs each utterance with or without a speech server, and a speech server on a machine without a
// sound device stalls it, so it is left without one. The laptop layout leaves the keypad to the
// program: the desktop layout takes keypad Enter for Orca's own "where am I". Keys are not echoed,
// so that what is heard after a key is what the program told, not the key's name. Orca looks for
// other Orcas of its user by the process name "orca", refusing to start beside one and, asked to
// replace it, ending it; under a name of its own this Orca stays apart from the user's.
constexpr const char* customizations = R"(import ctypes
import orca.debug
import orca.settings
if orca.debug.debugFile:
    orca.debug.debugFile.flush()
    orca.debug.debugFile = open(orca.debug.debugFile.name, "a", buffering=1)
orca.settings.speechServerFactory = None
orca.settings.keyboardLayout = orca.settings.GENERAL_KEYBOARD_LAYOUT_LAPTOP
orca.settings.enableKeyEcho = False
PR_SET_NAME = 15
ctypes.CDLL(None).prctl(PR_SET_NAME, b"velmora-orca", 0, 0, 0)
)";

// Orca refuses to start while another Orca of its user runs anywhere on the machine, and the
// developer's own is always running. In a user and process namespace of its own Orca sees only
// itself; an ordinary user may make one, and the user's identity is kept, so the buses still know
// it. Killed, unshare takes Orca and everything in the namespace with it.
const std::vector<std::string> apart{"unshare", "--user",       "--map-current-user", "--pid",
                                     "--fork",  "--mount-proc", "--kill-child"};

// An utterance as heard: Orca ends some with a full stop and a key's name with a space.
std::string as_heard(std::string utterance) {
    while (!utterance.empty() && (utterance.back() == '.' || utterance.back() == ' ')) utterance.pop_back();
    return utterance;
}

std::string quoted(const Utterances& utterances) {
    std::string text;
    for (const std::string& utterance : utterances) text += "\n  '" + utterance + "'";
    return text.empty() ? " nothing" : text;
}

class HeardByOrca : public testing::Test {
protected:
    void SetUp() override {
        try {
            x_.emplace(std::vector<std::string>{VELMORA_PROGRAM}, std::vector<std::string>{},
                       Session::Options{.session_bus = true}, [this](Session& session) { start_orca(session); });
        } catch (const std::exception& error) {
            FAIL() << error.what() << "\nOrca said:" << quoted(heard()) << "\nOrca wrote:\n" << orca_output();
        }
    }

    // unshare outlasts a request to end, waiting for its Orca; killed, it takes Orca along at once.
    ~HeardByOrca() override {
        if (orca_) ::kill(orca_->pid(), SIGKILL);
    }

    XSession& x() { return *x_; }

    // Everything Orca has said so far.
    Utterances heard() const {
        Utterances utterances;
        static const std::regex speech_output("SPEECH OUTPUT: '([^']*)'");
        std::istringstream log(read_file(log_file()));
        std::smatch said;
        for (std::string line; std::getline(log, line);)
            if (std::regex_search(line, said, speech_output)) utterances.push_back(as_heard(said[1]));
        return utterances;
    }

    // Waits for Orca to say the words in a row, after what it had said before `since`; the failure
    // tells what it said instead.
    testing::AssertionResult says(const Utterances& words, std::size_t since) const {
        Utterances said;
        const auto found = [&] {
            const Utterances all = heard();
            said.assign(all.begin() + static_cast<std::ptrdiff_t>(std::min(since, all.size())), all.end());
            return !std::ranges::search(said, words).empty();
        };
        if (wait_until(found, patience)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "Orca was to say" << quoted(words) << "\nbut said" << quoted(said);
    }

    // Waits for Orca to say the words once after `since`, and to say nothing more for a moment;
    // the failure tells what it said.
    testing::AssertionResult says_once(const std::string& words, std::size_t since) const {
        if (auto heard_at_all = says({words}, since); !heard_at_all) return heard_at_all;
        std::size_t count = heard().size();
        while (true) {
            std::this_thread::sleep_for(quiet);
            const std::size_t now = heard().size();
            if (now == count) break;
            count = now;
        }
        const Utterances all = heard();
        const Utterances said(all.begin() + static_cast<std::ptrdiff_t>(since), all.end());
        if (std::ranges::count(said, words) == 1) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "Orca was to say '" << words << "' once, but said" << quoted(said);
    }

    // Presses the button through its press action on the accessibility bus.
    void press_action(const char* button) {
        ChildProcess press(
            Command({SYSTEM_PYTHON3, PRESS_BUTTON, std::to_string(x().program().pid()), button}, session_environment_),
            ChildProcess::Descriptors{.output_file = prefs_.path() / "press.log"});
        const auto status = press.wait_for_exit(patience);
        ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
            << "the press action of " << button << " failed: " << read_file(prefs_.path() / "press.log");
    }

    void type(std::initializer_list<real_window::XId> keys) {
        for (const real_window::XId key : keys) x().tap_key(key);
    }

private:
    std::filesystem::path log_file() const { return prefs_.path() / "orca.log"; }
    std::string orca_output() const { return read_file(prefs_.path() / "orca.out"); }

    // Starts the accessibility bus and Orca on it, and waits for Orca to say that it is on: a
    // missing or silent Orca fails the test here.
    void start_orca(Session& session) {
        session_environment_ = session.environment();
        accessibility_bus_.emplace(
            Command({"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"}, session_environment_));
        std::ofstream(prefs_.path() / "orca-customizations.py") << customizations;
        std::vector<std::string> orca = apart;
        orca.insert(orca.end(), {"orca", "--user-prefs", prefs_.path().string(), "--debug-file", log_file().string()});
        orca_.emplace(Command(std::move(orca), session_environment_),
                      ChildProcess::Descriptors{.output_file = prefs_.path() / "orca.out"});
        const auto on = [this] { return std::ranges::count(heard(), "Screen reader on") > 0; };
        if (!wait_until(on, patience)) throw std::runtime_error("Orca did not say that it is on");
    }

    ScratchFolder prefs_{"velmora-orca"};
    std::vector<std::string> session_environment_;
    // Orca and the bus end before the session and the program, in the reverse of this order.
    std::optional<XSession> x_;
    std::optional<ChildProcess> accessibility_bus_;
    std::optional<ChildProcess> orca_;
};

TEST_F(HeardByOrca, EachListIsHeardWithItsLabelRoleAndValueOnFocusAndOnEveryChange) {
    EXPECT_TRUE(says({"Hours combo box", "10"}, 0)) << "at start";
    const struct {
        std::initializer_list<real_window::XId> keys;
        Utterances heard;
    } steps[] = {
        {{XK_Down}, {"11"}},    {{XK_Up}, {"10"}},   {{XK_9}, {"9"}}, {{XK_Tab}, {"Minutes combo box", "10"}},
        {{XK_1, XK_5}, {"15"}}, {{XK_Down}, {"16"}},
    };
    for (const auto& [keys, words] : steps) {
        const std::size_t since = heard().size();
        type(keys);
        EXPECT_TRUE(says(words, since)) << "after the keys that should bring '" << words.back() << "'";
    }
}

TEST_F(HeardByOrca, EveryCalculateIsHeardOnceHoweverItIsPressed) {
    ASSERT_TRUE(says({"Hours combo box", "10"}, 0));
    const auto calculate = [this](const char* how) {
        const std::string way(how);
        if (way == "Return") x().tap_key(XK_Return);
        if (way == "keypad Enter") x().tap_key(XK_KP_Enter);
        if (way == "the mouse") x().click(real_window::calculate_button.face.centre());
        if (way == "the press action") press_action("Calculate");
    };
    // The same answer again is heard again: the user asked again.
    for (const char* how : {"Return", "Return", "keypad Enter", "the mouse", "the press action"}) {
        const std::size_t since = heard().size();
        calculate(how);
        EXPECT_TRUE(says_once("115 Degrees", since)) << "Calculate pressed with " << how;
    }
    type({XK_9, XK_Tab, XK_1, XK_5});
    ASSERT_TRUE(says({"15"}, 0));
    const std::size_t since = heard().size();
    calculate("Return");
    EXPECT_TRUE(says_once("172.5 Degrees", since));

    // The hidden picture stores would be heard as buttons without a name.
    for (const std::string& utterance : heard()) EXPECT_EQ(utterance.find("push button"), std::string::npos);
}

}  // namespace
}  // namespace velmora::accessibility
