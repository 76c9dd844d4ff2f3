// The answer as a person sees it: nothing at first, then text after a click on the calculate button.
#include <cstdlib>

#include "real_window_fixture.h"

namespace velmora::real_window {
namespace {

// Whatever the screen shows here beyond the background picture is a fault: a label's box, a strip of
// the form's own colour, text where there should be none.
struct BackgroundOnly {
    const char* what;
    Rect region;
};

const BackgroundOnly background_only_at_start[] = {
    {"the empty answer", layout::answer},
    {"the right edge, under the exit button's transparent margin", {473, 0, 16, 343}},
    {"the bottom edge, under the exit button's transparent margin", {0, 330, 489, 13}},
};

class Answer : public RealWindow {};

TEST_F(Answer, OnlyTheBackgroundPictureShowsWhereNothingIsDrawnAtStart) {
    const Image client = x().client_screenshot();
    const Image background = background_picture();
    for (const auto& [what, region] : background_only_at_start) {
        SCOPED_TRACE(what);
        // The same file through the same decoder: equal but for rounding.
        EXPECT_EQ(count_differing(client.region(region), background.region(region), 6), 0);
    }
}

TEST_F(Answer, ClickOnCalculateShowsTextCentredInTheAnswer) {
    x().click(calculate_button.face.centre());
    Ink ink;
    ASSERT_TRUE(wait_until([&] { return (ink = ink_in(client_region(layout::answer))).pixels > 0; }))
        << "no text appeared in the answer";
    // "115 Degrees" in a 12-point bold face is wide and full: more than a stray mark.
    EXPECT_GT(ink.width(), 60);
    EXPECT_GT(ink.pixels, 100);
    const int left_margin = ink.left;
    const int right_margin = layout::answer.width - 1 - ink.right;
    EXPECT_LE(std::abs(left_margin - right_margin), 4)
        << "text from column " << ink.left << " to " << ink.right << " of " << layout::answer.width;
}

}  // namespace
}  // namespace velmora::real_window
