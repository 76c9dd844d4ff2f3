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
            x_.emplace(std::vector<std::string>{VELMORA_PROGRAM}, program_environment(),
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

    // The program's own settings ("NAME=value"), such as its language; Orca keeps the session's.
    virtual std::vector<std::string> program_environment() const { return {}; }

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

    // Holds the key down long enough for the keyboard to repeat it many times, then lets go.
    void hold(real_window::XId key) {
        x().press_key(key);
        std::this_thread::sleep_for(std::chrono::seconds(2));
        x().release_key(key);
    }

    void type(std::initializer_list<real_window::XId> keys) {
        for (const real_window::XId key : keys) x().tap_key(key);
    }

    // Types the keys and waits for Orca to say the words in a row after them.
    testing::AssertionResult says_after(std::initializer_list<real_window::XId> keys, const Utterances& words) {
        const std::size_t since = heard().size();
        type(keys);
        return says(words, since);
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

// Digits are heard as the number they make, also typed a pause apart, longer than the second within
// which digits make one number: Orca hears every key first, and the key that the program then gets
// carries no time of its own.
TEST_F(HeardByOrca, EachListIsHeardWithItsLabelRoleAndValueOnFocusAndOnEveryChange) {
    EXPECT_TRUE(says({"Hours combo box", "10"}, 0)) << "at start";
    const struct {
        std::initializer_list<real_window::XId> keys;
        Utterances heard;
        bool after_a_pause = false;
    } steps[] = {
        {{XK_Down}, {"11"}},
        {{XK_Up}, {"10"}},
        {{XK_9}, {"9"}},
        {{XK_Tab}, {"Minutes combo box", "10"}},
        {{XK_4}, {"4"}},
        {{XK_4, XK_5}, {"45"}, true},  // not "44", "5"
        {{XK_0, XK_4}, {"4"}, true},
        {{XK_1, XK_5}, {"15"}, true},
        {{XK_Down}, {"16"}},
    };
    for (const auto& [keys, words, after_a_pause] : steps) {
        if (after_a_pause) std::this_thread::sleep_for(std::chrono::milliseconds(1500));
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
        if (way == "Return held") hold(XK_Return);
        if (way == "keypad Enter") x().tap_key(XK_KP_Enter);
        if (way == "the mouse") x().click(real_window::calculate_button.face.centre());
        if (way == "the press action") press_action("Calculate");
    };
    // The same answer again is heard again: the user asked again.
    for (const char* how : {"Return", "Return", "Return held", "keypad Enter", "the mouse", "the press action"}) {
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

// The help key makes Orca say the working of the answer on screen, as the explanation shows it
// (Orca leaves out the last full stop).
TEST_F(HeardByOrca, TheHelpKeyIsHeardAsTheWorking) {
    ASSERT_TRUE(says({"Hours combo box", "10"}, 0));
    ASSERT_TRUE(says_after({XK_Return}, {"115 Degrees"}));
    const std::size_t since = heard().size();
    x().tap_key(XK_F1);
    EXPECT_TRUE(
        says_once("The hour hand moves 30° an hour and 0.5° a minute from twelve, so at 10:10 it stands at "
                  "10 × 30° + 10 × 0.5° = 305°. The minute hand moves 6° a minute, so it stands at 10 × 6° = 60°. "
                  "The hands are 305° − 60° = 245° apart. That is more than half a turn, so the smaller angle is "
                  "360° − 245° = 115°",
                  since));
}

// The window in a language as Orca says it; Orca itself speaks English.
struct Spoken {
    const char* locale;  // the program's, as LANG takes it before ".UTF-8"
    std::string hour_list;
    std::string keys;
    std::string answer_at_a_quarter_past_nine;
    std::string copied;
    std::string nothing_to_copy;
};

void PrintTo(const Spoken& spoken, std::ostream* out) { *out << spoken.locale; }

class HeardInLanguage : public HeardByOrca, public testing::WithParamInterface<Spoken> {
protected:
    std::vector<std::string> program_environment() const override {
        return {"LANG=" + std::string(GetParam().locale) + ".UTF-8"};
    }
};

// Orca's own words for what it meets.
const std::string open_list = "List with 12 items";

// The buttons never take the focus, so their keys are told once, with the window's title, as the user
// comes to the window; not again as the focus moves between the lists.
TEST_P(HeardInLanguage, TheKeysAreHeardOnceAsTheWindowOpens) {
    const Spoken& spoken = GetParam();
    ASSERT_TRUE(says({spoken.keys, spoken.hour_list, "10"}, 0));
    EXPECT_TRUE(says_after({XK_Tab}, {"10"}));
    EXPECT_TRUE(says_after({XK_Down}, {"11"}));
    EXPECT_TRUE(says_after({XK_Tab}, {spoken.hour_list, "10"}));
    EXPECT_TRUE(says_once(spoken.keys, 0));
}

// However an open list is closed, Orca is back on the closed list and says it with its value, and
// "where am I" finds it there, not in the list just hidden.
TEST_P(HeardInLanguage, AListClosedAfterAPickIsHeardWithItsNewValue) {
    const Spoken& spoken = GetParam();
    ASSERT_TRUE(says({spoken.hour_list, "10"}, 0));
    const struct {
        real_window::XId move;
        const char* moved_to;
        real_window::XId close;
        const char* kept;
    } picks[] = {{XK_Down, "11", XK_Return, "11"}, {XK_Down, "12", XK_space, "12"}, {XK_Up, "11", XK_Escape, "12"}};
    for (const auto& [move, moved_to, close, kept] : picks) {
        const std::size_t since = heard().size();
        x().tap_key(XK_Down, {XK_Alt_L});
        ASSERT_TRUE(says({open_list}, since));
        ASSERT_TRUE(says_after({move}, {moved_to}));
        EXPECT_TRUE(says_after({close}, {spoken.hour_list, kept})) << "closed with key symbol " << close;
    }
    const std::size_t since = heard().size();
    x().tap_key(XK_Return, {XK_Insert});  // Orca's "where am I" in its laptop layout
    EXPECT_TRUE(says({spoken.hour_list, "12"}, since));
}

TEST_P(HeardInLanguage, CopyingTheAnswerIsHeard) {
    const Spoken& spoken = GetParam();
    ASSERT_TRUE(says({spoken.hour_list, "10"}, 0));
    std::size_t since = heard().size();
    x().tap_key(XK_c, {XK_Control_L});
    EXPECT_TRUE(says_once(spoken.nothing_to_copy, since));
    ASSERT_TRUE(says_after({XK_9, XK_Tab, XK_1, XK_5}, {"15"}));
    ASSERT_TRUE(says_after({XK_Return}, {spoken.answer_at_a_quarter_past_nine}));
    since = heard().size();
    x().tap_key(XK_c, {XK_Control_L});
    EXPECT_TRUE(says_once(spoken.copied, since));
}

INSTANTIATE_TEST_SUITE_P(EnglishAndGerman, HeardInLanguage,
                         testing::Values(Spoken{"en_US", "Hours combo box", "Return calculates, Ctrl+Q ends",
                                                "172.5 Degrees", "Copied: 172.5 Degrees", "Nothing to copy"},
                                         Spoken{"de_DE", "Stunden combo box", "Eingabe berechnet, Strg+Q beendet",
                                                "172,5 Grad", "Kopiert: 172,5 Grad", "Nichts zu kopieren"}),
                         [](const testing::TestParamInfo<Spoken>& info) { return std::string(info.param.locale); });

}  // namespace
}  // namespace velmora::accessibility
