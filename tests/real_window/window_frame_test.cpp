// The window as the window manager frames it: title, size, place, and what its title bar offers.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

#include "real_window_fixture.h"

namespace velmora::real_window {
namespace {

using testing::Contains;
using testing::Not;

class WindowFrame : public RealWindow {};

// What the window manager is told and does with the window as it comes up, read from one window.
TEST_F(WindowFrame, FullCaptionFixedSizeCentredWithMinimiseAndCloseButNoMaximise) {
    const std::string caption = "Velmora - by the Velmora team - velmora.example";
    EXPECT_EQ(x().property_text("_NET_WM_NAME"), caption);
    EXPECT_EQ(x().property_text("WM_NAME"), caption);

    const Rect area = x().client_area();
    EXPECT_EQ(area.width, layout::client_width);
    EXPECT_EQ(area.height, layout::client_height);

    const SizeHints hints = x().normal_hints();
    const std::array client_size{layout::client_width, layout::client_height};
    EXPECT_EQ(hints.minimum, client_size);
    EXPECT_EQ(hints.maximum, client_size);

    const auto actions = x().property_atoms("_NET_WM_ALLOWED_ACTIONS");
    EXPECT_THAT(actions, Contains("_NET_WM_ACTION_MINIMIZE"));
    EXPECT_THAT(actions, Contains("_NET_WM_ACTION_CLOSE"));
    EXPECT_THAT(actions, Not(Contains("_NET_WM_ACTION_MAXIMIZE_HORZ")));
    EXPECT_THAT(actions, Not(Contains("_NET_WM_ACTION_MAXIMIZE_VERT")));
    EXPECT_THAT(actions, Not(Contains("_NET_WM_ACTION_RESIZE")));

    // The whole frame, title bar included, stands in the middle of the screen.
    const auto extents = x().frame_extents();
    ASSERT_TRUE(extents);
    ASSERT_GT(extents->top, 0) << "the window manager drew no title bar";
    const Rect client = x().client_area();
    const Rect frame{client.x - extents->left, client.y - extents->top, client.width + extents->left + extents->right,
                     client.height + extents->top + extents->bottom};
    const Rect screen = x().screen();
    // Twice the centre, so that odd sizes need no rounding.
    EXPECT_LE(std::abs((2 * frame.x + frame.width) - screen.width), 4)
        << "frame from x " << frame.x << ", " << frame.width << " wide, on a screen " << screen.width << " wide";
    EXPECT_LE(std::abs((2 * frame.y + frame.height) - screen.height), 4)
        << "frame from y " << frame.y << ", " << frame.height << " high, on a screen " << screen.height << " high";
}

TEST_F(WindowFrame, KeepsItsSizeWhenAskedToMaximise) {
    constexpr long add = 1;
    constexpr long from_a_pager = 2;
    const auto state = [this](const char* name) { return static_cast<long>(x().atom(name)); };
    x().send_to_window_manager("_NET_WM_STATE", {add, state("_NET_WM_STATE_MAXIMIZED_VERT"),
                                                 state("_NET_WM_STATE_MAXIMIZED_HORZ"), from_a_pager});
    // The window manager takes requests in order: once it has done the next one, it has dealt with this.
    x().send_to_window_manager("_NET_WM_STATE", {add, state("_NET_WM_STATE_ABOVE"), 0, from_a_pager});
    ASSERT_TRUE(wait_until([&] {
        const auto states = x().property_atoms("_NET_WM_STATE");
        return std::ranges::find(states, "_NET_WM_STATE_ABOVE") != states.end();
    })) << "the window manager took no request";

    const Rect area = x().client_area();
    EXPECT_EQ(area.width, layout::client_width);
    EXPECT_EQ(area.height, layout::client_height);
}

}  // namespace
}  // namespace velmora::real_window
