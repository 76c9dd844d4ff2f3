// The answer's explanation as a person meets it: nothing before the first calculation, then the
// help key, the pointer resting on the answer and a click on it each open it, and Escape, moving
// away and a click elsewhere close it again. One session for all, in the order a person would go.
#include <X11/keysym.h>

#include <cmath>
#include <numbers>

#include "real_window_fixture.h"

namespace velmora::real_window {
namespace {

class Explanation : public RealWindow {};

// A spot of the background picture, away from every control.
constexpr Point aside{20, 300};

// Whether a hand of the dial covers the point `distance` pixels from its centre in the direction
// of a clock's angle (clockwise from twelve). The dial stands centred at the explanation's top.
bool dark_at(const Image& screen, const Rect& explanation, double degrees, int distance) {
    const double radians = degrees * std::numbers::pi / 180;
    const int centre_x = explanation.x + explanation.width / 2;
    const int centre_y = explanation.y + 1 + 10 + 120;  // frame, margin, half the dial
    const Rgb pixel = screen.at(centre_x + static_cast<int>(std::lround(distance * std::sin(radians))),
                                centre_y - static_cast<int>(std::lround(distance * std::cos(radians))));
    return pixel.red + pixel.green + pixel.blue < 3 * 80;
}

TEST_F(Explanation, OpensEachWayAfterACalculationClosesEachWayAndKeepsTheCalculatedTime) {
    // Before the first calculation: the pointer on the answer, a click on it and the key.
    x().click(layout::answer.centre());
    x().tap_key(XK_F1);
    x().move_pointer(aside);
    x().tap_key(XK_Return);  // what the key did is done once the answer shows
    ASSERT_TRUE(wait_until([&] { return ink_in(client_region(layout::answer)).pixels > 0; })) << "no answer showed";
    EXPECT_FALSE(x().tooltip()) << "an explanation opened before the first calculation";

    // Ten past ten calculated; nine o'clock chosen since, not calculated.
    x().tap_key(XK_Up);
    x().tap_key(XK_F1);
    std::optional<Rect> shown;
    ASSERT_TRUE(wait_until([&] { return (shown = x().tooltip()).has_value(); })) << "the key opened nothing";
    // The window is on the screen before its dial is painted, on a busy machine well before: the
    // dial counts as drawn once both hands of ten past ten show, and only then is nine o'clock's
    // hour hand looked for.
    Image screen = x().screenshot();
    EXPECT_TRUE(wait_until([&] {
        screen = x().screenshot();
        return dark_at(screen, *shown, 305, 28) && dark_at(screen, *shown, 60, 40);
    })) << "no hands toward 10:10's 305 and 60 degrees";
    EXPECT_FALSE(dark_at(screen, *shown, 275, 28)) << "an hour hand toward 9:10's 275 degrees";
    x().tap_key(XK_Escape);
    EXPECT_TRUE(wait_until([&] { return !x().tooltip(); })) << "Escape left it open";

    x().move_pointer(layout::answer.centre());
    ASSERT_TRUE(wait_until([&] { return x().tooltip().has_value(); })) << "resting on the answer opened nothing";
    x().move_pointer(aside);
    EXPECT_TRUE(wait_until([&] { return !x().tooltip(); })) << "moving away left it open";

    x().click(layout::answer.centre());
    ASSERT_TRUE(wait_until([&] { return x().tooltip().has_value(); })) << "a click on the answer opened nothing";
    x().click(aside);
    EXPECT_TRUE(wait_until([&] { return !x().tooltip(); })) << "a click elsewhere left it open";
}

}  // namespace
}  // namespace velmora::real_window
