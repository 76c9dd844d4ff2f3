// How a person ends the program: the exit button, or the window manager's close.
#include <X11/keysym.h>

#include "real_window_fixture.h"

namespace velmora::real_window {
namespace {

class Ending : public RealWindow {};

TEST_F(Ending, LeftClickOnExitEndsTheProgramWithStatusZero) {
    x().move_pointer(exit_button.face.centre());
    x().press_button(1);
    ASSERT_TRUE(shows(exit_button, exit_button.sunken)) << "while the mouse button is held";
    x().release_button(1);
    EXPECT_TRUE(ends_with_status_zero());
}

struct Close {
    const char* name;
    void (*close)(XSession&);
};

void PrintTo(const Close& close, std::ostream* out) { *out << close.name; }

const Close closes[] = {
    // What a task bar or a pager sends; the window manager passes it on as a request to the window.
    {"CloseRequestToTheWindowManager",
     [](XSession& x) {
         constexpr long from_a_pager = 2;
         x.send_to_window_manager("_NET_CLOSE_WINDOW", {0, from_a_pager, 0, 0});
     }},
    // The window manager's own key for closing the active window.
    {"AltF4", [](XSession& x) { x.tap_key(XK_F4, {XK_Alt_L}); }},
    // The program's own key for closing its window.
    {"CtrlW", [](XSession& x) { x.tap_key(XK_w, {XK_Control_L}); }},
};

class ClosingTheWindow : public RealWindow, public testing::WithParamInterface<Close> {};

TEST_P(ClosingTheWindow, EndsTheProgramWithStatusZero) {
    GetParam().close(x());
    EXPECT_TRUE(ends_with_status_zero());
}

INSTANTIATE_TEST_SUITE_P(, ClosingTheWindow, testing::ValuesIn(closes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::real_window
