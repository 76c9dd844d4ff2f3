// The mark of the keyboard focus on the real window, as a person sees it in the light, dark and
// high-contrast themes: a ring around the focused list that stands out from the list's unfocused
// look and from what surrounds it by at least 3:1, as the web's accessibility guidelines ask of a
// focus mark.
#include <X11/keysym.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "desktop_themes.h"
#include "real_window_fixture.h"
#include "tests/support/contrast.h"

namespace velmora::real_window {
namespace {

constexpr double focus_minimum = 3.0;

Rect grown(Rect rect, int by) { return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by}; }

bool inside(Rect rect, int x, int y) {
    return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
}

// The pixels between two rectangles, one inside the other.
void for_band(Rect outer, Rect inner, const std::function<void(int, int)>& visit) {
    for (int y = outer.y; y < outer.y + outer.height; ++y)
        for (int x = outer.x; x < outer.x + outer.width; ++x)
            if (!inside(inner, x, y)) visit(x, y);
}

// The least contrast between the pixels of a band in two looks of the window.
double least_contrast(const Image& one, const Image& other, Rect outer, Rect inner) {
    double least = std::numeric_limits<double>::max();
    for_band(outer, inner, [&](int x, int y) {
        least = std::min(least, contrast::ratio(luminance(one.at(x, y)), luminance(other.at(x, y))));
    });
    return least;
}

// The least contrast between any pixel of the mark and any pixel right beside it, in one look.
double least_contrast_around(const Image& look, Rect mark_outer, Rect mark_inner) {
    double darkest_mark = 1, lightest_mark = 0;
    for_band(mark_outer, mark_inner, [&](int x, int y) {
        darkest_mark = std::min(darkest_mark, luminance(look.at(x, y)));
        lightest_mark = std::max(lightest_mark, luminance(look.at(x, y)));
    });
    double least = std::numeric_limits<double>::max();
    const auto against = [&](int x, int y) {
        const double beside = luminance(look.at(x, y));
        least = std::min({least, contrast::ratio(darkest_mark, beside), contrast::ratio(lightest_mark, beside)});
    };
    for_band(grown(mark_outer, 1), mark_outer, against);
    for_band(mark_inner, grown(mark_inner, -1), against);
    return least;
}

const Theme focus_themes[] = {light_theme, dark_theme, high_contrast_theme};

class FocusMark : public testing::TestWithParam<Theme> {};

// The window opens with the focus on the hour list; Tab takes it to the minute list. The hour list's
// two looks are compared where the mark stands, two pixels wide one pixel clear of the list.
TEST_P(FocusMark, TheFocusedListStandsOutByThreeToOne) {
    XSession x(VELMORA_PROGRAM, GetParam().environment);
    const Image focused = x.client_screenshot();
    x.tap_key(XK_Tab);
    Image unfocused;
    ASSERT_TRUE(wait_until([&] {
        unfocused = x.client_screenshot();
        return unfocused.region(grown(layout::hour_list, 3)) != focused.region(grown(layout::hour_list, 3));
    })) << "the hour list looks the same with and without the focus";

    const Rect mark_outer = grown(layout::hour_list, 3);
    const Rect mark_inner = grown(layout::hour_list, 1);
    EXPECT_GE(least_contrast(focused, unfocused, mark_outer, mark_inner), focus_minimum)
        << "against the unfocused look";
    EXPECT_GE(least_contrast_around(focused, mark_outer, mark_inner), focus_minimum) << "against what surrounds it";

    // Where the mark stood, the unfocused window shows its picture again.
    const Image background = background_picture();
    int marked = 0;
    for_band(mark_outer, mark_inner, [&](int x, int y) {
        // Beyond a difference in decoding the same picture.
        if (colour_distance(unfocused.at(x, y), background.at(x, y)) > 40) ++marked;
    });
    EXPECT_EQ(marked, 0) << "pixels still marked around the hour list";
    // The minute list has the mark now.
    const Rect minute_mark = grown(layout::minute_list, 3);
    EXPECT_GE(least_contrast(unfocused, focused, minute_mark, grown(layout::minute_list, 1)), focus_minimum);
}

INSTANTIATE_TEST_SUITE_P(, FocusMark, testing::ValuesIn(focus_themes),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velmora::real_window
