// The copy key on the real window: what another program finds on the clipboard afterwards, read by
// Debian's clipboard tool as a paste would read it.
#include <X11/keysym.h>

#include <fstream>

#include "real_window_fixture.h"
#include "tools/desktop_session/read_file.h"

namespace velmora::real_window {
namespace {

class Clipboard : public RealWindow {
protected:
    // What xclip pastes from the clipboard, or why it could not.
    std::string clipboard() {
        const auto pasted = x().scratch_folder() / "pasted.txt";
        ChildProcess paste(desktop_session::Command({"xclip", "-out", "-selection", "clipboard"}, x().environment()),
                           {.output_file = pasted});
        const auto status = paste.wait_for_exit(default_deadline);
        if (!status) return "(xclip did not end)";
        if (*status != 0)
            return "(xclip " + describe_wait_status(*status) + ": " + desktop_session::read_file(pasted) + ")";
        return desktop_session::read_file(pasted);
    }

    // Another program holds the clipboard, as xclip does while it runs in the foreground.
    ChildProcess hold_on_clipboard(const std::string& text) {
        const auto file = x().scratch_folder() / "held.txt";
        std::ofstream(file) << text;
        return ChildProcess(
            desktop_session::Command({"xclip", "-in", "-quiet", "-selection", "clipboard", file.string()},
                                     x().environment()),
            {});
    }

    // Waits for the answer to show; keys are handled in turn, so every key before has been handled.
    testing::AssertionResult answer_shows() {
        if (wait_until([&] { return ink_in(client_region(layout::answer)).pixels > 0; }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "no answer showed";
    }
};

TEST_F(Clipboard, CtrlCWithNoAnswerYetLeavesTheClipboardToItsHolder) {
    ChildProcess holder = hold_on_clipboard("held before");
    ASSERT_TRUE(wait_until([&] { return clipboard() == "held before"; })) << "the clipboard holds " << clipboard();
    x().tap_key(XK_c, {XK_Control_L});
    x().tap_key(XK_Return);
    ASSERT_TRUE(answer_shows());
    EXPECT_EQ(clipboard(), "held before");
    EXPECT_TRUE(holder.running()) << "the program took the clipboard";
}

// A quarter past nine, chosen from the keyboard, and copied with the focus on the minute list.
TEST_F(Clipboard, CtrlCPutsTheAnswerAsShownOnTheClipboard) {
    ChildProcess holder = hold_on_clipboard("held before");
    ASSERT_TRUE(wait_until([&] { return clipboard() == "held before"; })) << "the clipboard holds " << clipboard();
    x().tap_key(XK_Up);
    x().tap_key(XK_Tab);
    for (int minute = 10; minute < 15; ++minute) x().tap_key(XK_Down);
    x().tap_key(XK_Return);
    ASSERT_TRUE(answer_shows());
    x().tap_key(XK_c, {XK_Control_L});
    std::string pasted;
    EXPECT_TRUE(wait_until([&] { return (pasted = clipboard()) == "172.5 Degrees"; }))
        << "the clipboard holds " << pasted;
}

}  // namespace
}  // namespace velmora::real_window
