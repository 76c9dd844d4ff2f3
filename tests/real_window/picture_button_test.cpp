// The picture buttons as a person presses them: sunken while a mouse button is held, raised after.
#include <X11/keysym.h>

#include <chrono>

#include "real_window_fixture.h"

namespace velmora::real_window {
namespace {

struct Press {
    const char* name;
    const PictureButton* button;
    unsigned mouse_button;  // 1 left, 2 middle, 3 right
    XId held_key;           // 0 for none
};

void PrintTo(const Press& press, std::ostream* out) { *out << press.name; }

// Every mouse button and shift key presses a picture button alike. A left click on the exit button
// would end the program; the ending tests see its sunken look.
const Press presses[] = {
    {"CalculateLeft", &calculate_button, 1, 0},
    {"CalculateRightWithCtrl", &calculate_button, 3, XK_Control_L},
    {"ExitRight", &exit_button, 3, 0},
    {"ExitMiddleWithShift", &exit_button, 2, XK_Shift_L},
};

class PictureButtonPress : public RealWindow, public testing::WithParamInterface<Press> {};

TEST_P(PictureButtonPress, SinksWhileHeldAndRisesOnRelease) {
    const Press& press = GetParam();
    const PictureButton& button = *press.button;
    ASSERT_TRUE(shows(button, button.raised)) << "at start";

    x().move_pointer(button.face.centre());
    if (press.held_key) x().press_key(press.held_key);
    x().press_button(press.mouse_button);
    EXPECT_TRUE(shows(button, button.sunken)) << "while the mouse button is held";
    x().release_button(press.mouse_button);
    if (press.held_key) x().release_key(press.held_key);
    EXPECT_TRUE(shows(button, button.raised)) << "after the release";
}

INSTANTIATE_TEST_SUITE_P(, PictureButtonPress, testing::ValuesIn(presses),
                         [](const auto& info) { return std::string(info.param.name); });

// A left press let go off the button, over a corner of the window or over the other button: the
// button sinks and rises again, but there is no click, so no answer and no end.
struct ReleaseOff {
    const char* name;
    const PictureButton* button;
    Point released_at;  // in the client area
};

const ReleaseOff releases_off[] = {
    {"CalculateLetGoInACorner", &calculate_button, {4, 4}},
    {"CalculateLetGoOverExit", &calculate_button, exit_button.face.centre()},
    {"ExitLetGoInACorner", &exit_button, {4, 4}},
    {"ExitLetGoOverCalculate", &exit_button, calculate_button.face.centre()},
};

class PictureButtonLetGoOff : public RealWindow {};

// One after the other on one window, since none of them changes what the window shows.
TEST_F(PictureButtonLetGoOff, SinksAndRisesButMakesNoClick) {
    for (const ReleaseOff& release : releases_off) {
        SCOPED_TRACE(release.name);
        const PictureButton& button = *release.button;
        ASSERT_TRUE(shows(button, button.raised)) << "before the press";

        x().move_pointer(button.face.centre());
        x().press_button(1);
        EXPECT_TRUE(shows(button, button.sunken)) << "while the mouse button is held";
        x().move_pointer(release.released_at);
        x().release_button(1);
        EXPECT_TRUE(shows(button, button.raised)) << "after the release";

        ASSERT_FALSE(x().program().wait_for_exit(std::chrono::seconds(1)).has_value()) << "the program ended";
        EXPECT_EQ(ink_in(client_region(layout::answer)).pixels, 0) << "an answer appeared";
    }
    // The window still answers a click, so the empty answers above were no accident of the screen.
    x().click(calculate_button.face.centre());
    EXPECT_TRUE(wait_until([&] { return ink_in(client_region(layout::answer)).pixels > 0; }))
        << "a click on Calculate afterwards showed no answer";
}

// The pointer resting on a button shows its tooltip, a line of text; "Calculate (Return)" is the
// longer of the two, so its tooltip is the wider.
class PictureButtonTooltip : public RealWindow {
protected:
    std::optional<Rect> tooltip_of(const PictureButton& button) {
        x().move_pointer(button.face.centre());
        std::optional<Rect> shown;
        wait_until([&] { return (shown = x().tooltip()).has_value(); });
        return shown;
    }
};

TEST_F(PictureButtonTooltip, ShowsATextOnEachButtonTheLongerOnCalculate) {
    const auto calculate = tooltip_of(calculate_button);
    ASSERT_TRUE(calculate) << "no tooltip showed on Calculate";
    EXPECT_GT(ink_in(x().screenshot().region(*calculate)).pixels, 100) << "the tooltip on Calculate shows no text";
    x().move_pointer({10, 10});
    ASSERT_TRUE(wait_until([&] { return !x().tooltip(); })) << "the tooltip stayed off the buttons";
    const auto exit = tooltip_of(exit_button);
    ASSERT_TRUE(exit) << "no tooltip showed on Exit";
    EXPECT_GT(ink_in(x().screenshot().region(*exit)).pixels, 100) << "the tooltip on Exit shows no text";
    EXPECT_GT(calculate->width, exit->width + 20);
}

}  // namespace
}  // namespace velmora::real_window
