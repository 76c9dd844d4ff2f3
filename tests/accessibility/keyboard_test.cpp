// The real window's keys pressed with real keys of the X server, as the users who met trouble press
// them: one whose screen reader listens to the keyboard, and one with a French keyboard, where the
// top row's digits need Shift. What the keys did is read over the accessibility bus, as a screen
// reader reads it.
//
// A screen reader that listens to the keyboard is handed each key first; Qt passes the program a copy
// of it once the reader has heard it, and the copy carries no time. How soon the copy comes depends
// on how busy the reader and the machine are.

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "accessibility_bus.h"
#include "tests/real_window/x_session.h"
#include "tools/desktop_session/read_file.h"

namespace velmora::accessibility {
namespace {

using desktop_session::ChildProcess;
using desktop_session::Command;
using desktop_session::read_file;
using desktop_session::Session;
using desktop_session::wait_until;
using real_window::XId;
using real_window::XSession;

constexpr std::chrono::milliseconds pause{1500};

struct Key {
    XId symbol;
    bool with_shift = false;  // pressed before the key and let go after it, as a person types
};

struct Number {
    std::vector<Key> keys;
    std::string reads;  // the minute list's text after the keys
};

struct Desktop {
    const char* name;
    bool reader_listens;
    const char* layout;  // as setxkbmap takes it
    std::vector<Number> typed;
};

void PrintTo(const Desktop& desktop, std::ostream* out) { *out << desktop.name; }

const std::vector<Number> as_read = {
    {{{XK_4}}, "4"},
    {{{XK_4}, {XK_5}}, "45"},  // not 44 and then 5, as if no pause had come before the 4
    {{{XK_0}, {XK_4}}, "4"},
    {{{XK_7}, {XK_7}}, "7"},  // 77 is no minute
};

const Desktop reader_listening{"ReaderListening", true, "us", as_read};

const Desktop desktops[] = {
    reader_listening,
    {"NoReader", false, "us", as_read},
    // The French layout's top row types "&é\"'(-è_çà" and, with Shift, the digits.
    {"FrenchLayout", false, "fr", {{{{XK_4, true}, {XK_5, true}}, "45"}, {{{XK_0, true}, {XK_4, true}}, "4"}}},
};

// The program in a session with the accessibility bus and the desktop's keyboard layout, and a
// watcher of its minute list on the bus, which listens to the keyboard where the desktop's reader does.
class KeysOnTheBus : public testing::Test {
protected:
    explicit KeysOnTheBus(const Desktop& desktop) : desktop_(desktop) {}

    const Desktop& desktop_;

    void SetUp() override {
        x_.emplace(std::vector<std::string>{VELMORA_PROGRAM},
                   // What a desktop with a screen reader running tells Qt programs.
                   std::vector<std::string>{"QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"},
                   Session::Options{.session_bus = true}, [this](Session& session) {
                       accessibility_bus_.emplace(session);
                       use_layout(session, desktop_.layout);
                   });
        std::vector<std::string> watch{SYSTEM_PYTHON3, WATCH_LIST, std::to_string(x().program().pid()), "Minutes",
                                       output().string()};
        if (desktop_.reader_listens) watch.emplace_back("--listen");
        watcher_.emplace(Command(std::move(watch), x().environment()),
                         ChildProcess::Descriptors{.output_file = x().scratch_folder() / "watcher.log"});
        ASSERT_TRUE(wait_until([&] { return !lines("ready").empty(); })) << "the minute list was not found on the bus\n"
                                                                         << watched();
    }

    void TearDown() override {
        if (HasFailure() && x_) x_->show_failure();
    }

    XSession& x() { return *x_; }

    void type(const Key& key) { key.with_shift ? x().tap_key(key.symbol, {XK_Shift_L}) : x().tap_key(key.symbol); }

    // The watcher's lines that begin with the word, without it.
    std::vector<std::string> lines(const std::string& word) const {
        std::vector<std::string> found;
        std::istringstream output(read_file(this->output()));
        for (std::string line; std::getline(output, line);)
            if (line == word || line.starts_with(word + " "))
                found.push_back(line.substr(std::min(line.size(), word.size() + 1)));
        return found;
    }

    // The list as the watcher last read it: its text and whether it has the focus.
    std::string list() const {
        const auto read = lines("list");
        return read.empty() ? std::string() : read.back();
    }

    std::string watched() const {
        return "the watcher wrote:\n" + read_file(output()) + read_file(x_->scratch_folder() / "watcher.log");
    }

    // Where the reader listens, waits until its listener hears a key: Qt starts handing the keys to
    // readers a moment after one registers. Shift alone is no key for the lists.
    testing::AssertionResult ready_to_type() {
        if (!desktop_.reader_listens) return testing::AssertionSuccess();
        const auto heard = [&] { return !lines("heard").empty(); };
        const bool hears = wait_until([&] {
            x().tap_key(XK_Shift_L);
            return wait_until(heard, std::chrono::seconds(1));
        });
        if (hears) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the reader's keyboard listener heard no key\n" << watched();
    }

private:
    static void use_layout(const Session& session, const std::string& layout) {
        const auto run = [&](std::vector<std::string> command, const std::string& log) {
            const auto path = session.runtime_directory() / log;
            std::optional<int> status;
            {
                ChildProcess child(Command(std::move(command), session.environment()),
                                   ChildProcess::Descriptors{.output_file = path});
                status = child.wait_for_exit(desktop_session::default_deadline);
            }
            if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
                throw std::runtime_error("setxkbmap failed: " + read_file(path));
            return read_file(path);
        };
        run({"setxkbmap", "-layout", layout}, "setxkbmap.log");
        const std::string query = run({"setxkbmap", "-query"}, "setxkbmap-query.log");
        if (query.find("layout:     " + layout + "\n") == std::string::npos)
            throw std::runtime_error("the keyboard layout is not " + layout + ":\n" + query);
    }

    std::filesystem::path output() const { return x_->scratch_folder() / "watcher.out"; }

    // The watcher and the bus end before the session and the program, in the reverse of this order.
    std::optional<XSession> x_;
    std::optional<AccessibilityBus> accessibility_bus_;
    std::optional<ChildProcess> watcher_;
};

// Each number follows a real pause, longer than the second within which digits make one number,
// begun once the list shows the number before.
class TypedOnTheMinuteList : public KeysOnTheBus, public testing::WithParamInterface<Desktop> {
protected:
    TypedOnTheMinuteList() : KeysOnTheBus(GetParam()) {}
};

TEST_P(TypedOnTheMinuteList, NumbersAreTypedAsTheyAreRead) {
    const Desktop& desktop = GetParam();
    ASSERT_TRUE(ready_to_type());
    x().tap_key(XK_Tab);
    ASSERT_TRUE(wait_until([&] { return list() == "10 focused"; })) << "Tab did not reach the minute list\n"
                                                                    << watched();
    std::size_t digits = 0;
    for (const auto& [keys, reads] : desktop.typed) {
        std::this_thread::sleep_for(pause);
        std::string typed;
        for (const Key& key : keys) {
            type(key);
            typed += std::string(key.with_shift ? "Shift+" : "") + static_cast<char>(key.symbol) + " ";
        }
        digits += keys.size();
        EXPECT_TRUE(wait_until([&] { return list() == reads + " focused"; }))
            << "typed " << typed << "after a pause; the list should read " << reads << "\n"
            << watched();
    }
    // A key taken late would change the list after all.
    std::this_thread::sleep_for(pause);
    EXPECT_EQ(list(), desktop.typed.back().reads + " focused");
    if (desktop.reader_listens) {
        std::size_t digits_heard = 0;
        for (const std::string& heard : lines("heard")) {
            const std::string text = heard.substr(heard.find(' ') + 1);  // after the key code
            if (text.size() == 1 && std::isdigit(static_cast<unsigned char>(text.front()))) ++digits_heard;
        }
        EXPECT_EQ(digits_heard, digits) << "the reader did not hear every digit, so not every digit went through it\n"
                                        << watched();
    }
}

INSTANTIATE_TEST_SUITE_P(, TypedOnTheMinuteList, testing::ValuesIn(desktops),
                         [](const auto& info) { return std::string(info.param.name); });

// Held, Return keeps Calculate down, and the keyboard repeats it as a release and a press at once. A
// listening reader hands the program the press of a repeat a moment after its release, and on a busy
// machine that moment can be long enough to be taken for a release of its own: each would calculate.
class ReturnHeld : public KeysOnTheBus {
protected:
    ReturnHeld() : KeysOnTheBus(reader_listening) {}
};

TEST_F(ReturnHeld, WhileAReaderListensCalculatesOnceWhenLetGo) {
    ASSERT_TRUE(ready_to_type());
    for (int hold = 1; hold <= 3; ++hold) {
        const std::size_t before = lines("shown").size();
        x().press_key(XK_Return);
        std::this_thread::sleep_for(std::chrono::seconds(3));  // long enough for many repeats
        x().release_key(XK_Return);
        const auto answers = [&] { return lines("shown").size() - before; };
        ASSERT_TRUE(wait_until([&] { return answers() > 0; })) << "hold " << hold << " calculated nothing\n"
                                                               << watched();
        // An answer from a repeat would have come before this one.
        std::this_thread::sleep_for(pause);
        EXPECT_EQ(answers(), 1u) << "hold " << hold << " of three seconds calculated more than once\n" << watched();
    }
}

}  // namespace
}  // namespace velmora::accessibility
