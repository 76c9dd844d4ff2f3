// The answer's explanation as a person meets it on a real X desktop: nothing before the first
// calculation; beside the window, never over it; open while the time is picked with the keys and
// with the mouse, following each calculation; closed by Escape, the help key again and its close
// button, and, opened by the pointer, by the pointer leaving through its far edge onto the desktop;
// and in the colours of the desktop's theme.
#include <X11/keysym.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "desktop_themes.h"
#include "real_window_fixture.h"

namespace velmora::real_window {
namespace {

// A screen as a classroom's projector has it, with room beside the window.
constexpr ScreenSize projector{1280, 800};

// A spot of the background picture, away from every control.
constexpr Point aside{20, 300};

// The window with its frame, as the window manager shows it.
Rect window_frame(const XSession& x) {
    const Rect client = x.client_area();
    const FrameExtents frame = x.frame_extents().value_or(FrameExtents{});
    return {client.x - frame.left, client.y - frame.top, client.width + frame.left + frame.right,
            client.height + frame.top + frame.bottom};
}

bool meet(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// A point of the screen as the pointer reaches it, given from the client area's corner.
Point from_client(const XSession& x, int screen_x, int screen_y) {
    const Rect client = x.client_area();
    return {screen_x - client.x, screen_y - client.y};
}

// The colours an explanation shows most, each with its count of pixels.
std::vector<std::pair<int, Rgb>> colours_by_area(const Image& image) {
    std::map<std::uint32_t, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const Rgb pixel = image.at(x, y);
            ++counts[(std::uint32_t{pixel.red} << 16) | (std::uint32_t{pixel.green} << 8) | pixel.blue];
        }
    std::vector<std::pair<int, Rgb>> colours;
    colours.reserve(counts.size());
    for (const auto& [packed, count] : counts)
        colours.emplace_back(count, Rgb{static_cast<std::uint8_t>(packed >> 16), static_cast<std::uint8_t>(packed >> 8),
                                        static_cast<std::uint8_t>(packed)});
    std::ranges::sort(colours, std::greater<>(), &std::pair<int, Rgb>::first);
    return colours;
}

double contrast_of(Rgb one, Rgb other) { return contrast::ratio(luminance(one), luminance(other)); }

// The close button's cross: the ink in the explanation's top corner on the side where text ends.
std::optional<Point> close_button(const Image& screen, const Rect& shown, Rgb face) {
    const int side = std::min(60, shown.width / 3);
    long sum_x = 0, sum_y = 0, count = 0;
    for (int y = shown.y + 2; y < shown.y + side; ++y)
        for (int x = shown.x + shown.width - side; x < shown.x + shown.width - 2; ++x)
            if (contrast_of(screen.at(x, y), face) > 3) {
                sum_x += x;
                sum_y += y;
                ++count;
            }
    if (count == 0) return std::nullopt;
    return Point{static_cast<int>(sum_x / count), static_cast<int>(sum_y / count)};
}

// The program on a projector's screen, in the desktop's theme; what the screen showed is kept when a
// test fails.
class OnProjector : public testing::Test {
protected:
    void SetUp() override { session_.emplace(VELMORA_PROGRAM, theme_environment(), projector); }
    void TearDown() override {
        if (HasFailure()) session_->show_failure();
        session_.reset();
    }
    virtual std::vector<std::string> theme_environment() const { return {}; }
    XSession& session() { return *session_; }

private:
    std::optional<XSession> session_;
};

using Explanation = OnProjector;

TEST_F(Explanation, BesideTheWindowOpenWhileTheTimeChangesAndClosedEachWay) {
    XSession& x = session();
    // Before the first calculation: the pointer on the answer, a click on it and the key.
    x.click(layout::answer.centre());
    x.tap_key(XK_F1);
    x.move_pointer(aside);
    x.tap_key(XK_Return);  // what the key did is done once the answer shows
    ASSERT_TRUE(wait_until([&] { return ink_in(x.client_screenshot().region(layout::answer)).pixels > 0; }))
        << "no answer showed";
    EXPECT_FALSE(x.tooltip()) << "an explanation opened before the first calculation";

    x.tap_key(XK_F1);
    std::optional<Rect> shown;
    ASSERT_TRUE(wait_until([&] { return (shown = x.tooltip()).has_value(); })) << "the key opened nothing";
    EXPECT_FALSE(meet(*shown, window_frame(x))) << "over the window or its title bar";
    EXPECT_TRUE(within(*shown, x.screen())) << "off the screen";
    EXPECT_GT(shown->x, window_frame(x).x + window_frame(x).width) << "not on the side where English ends";

    // Picked with the keys, then in the open list with the mouse: still open, the same as before.
    const auto explanation_now = [&] { return x.screenshot().region(*shown); };
    Image before = explanation_now();
    ASSERT_TRUE(wait_until([&] { return (before = explanation_now()) == explanation_now(); }));
    x.tap_key(XK_Up);  // nine o'clock
    // An open list is a window of its own, over the window below the list, beyond the focus mark round it.
    const Rect below_minute_list{layout::minute_list.x, layout::minute_list.y + layout::minute_list.height + 6,
                                 layout::minute_list.width, 60};
    const Image closed_list = x.client_screenshot().region(below_minute_list);
    const Image minute_before = x.client_screenshot().region(layout::minute_list);
    x.click(layout::minute_list.centre());
    ASSERT_TRUE(wait_until([&] { return x.client_screenshot().region(below_minute_list) != closed_list; }))
        << "the minute list did not open";
    x.click({layout::minute_list.centre().x, below_minute_list.y + 30});
    ASSERT_TRUE(wait_until([&] { return x.client_screenshot().region(below_minute_list) == closed_list; }))
        << "the minute list did not close";
    ASSERT_NE(x.client_screenshot().region(layout::minute_list), minute_before) << "the click picked nothing";
    x.click(aside);
    ASSERT_TRUE(x.tooltip().has_value()) << "a pick or a click elsewhere closed it";
    EXPECT_EQ(explanation_now(), before) << "it changed before a calculation";

    // Calculated: it explains the new time.
    x.tap_key(XK_Return);
    EXPECT_TRUE(wait_until([&] { return x.tooltip() && explanation_now() != before; }))
        << "it did not follow the calculation";

    x.tap_key(XK_F1);
    EXPECT_TRUE(wait_until([&] { return !x.tooltip(); })) << "the key again left it open";
    x.tap_key(XK_F1);
    ASSERT_TRUE(wait_until([&] { return (shown = x.tooltip()).has_value(); }));
    x.tap_key(XK_Escape);
    EXPECT_TRUE(wait_until([&] { return !x.tooltip(); })) << "Escape left it open";

    x.tap_key(XK_F1);
    ASSERT_TRUE(wait_until([&] { return (shown = x.tooltip()).has_value(); }));
    std::optional<Point> cross;
    ASSERT_TRUE(wait_until([&] {
        const Image screen = x.screenshot();
        return (cross = close_button(screen, *shown, colours_by_area(screen.region(*shown)).front().second))
            .has_value();
    })) << "no close button";
    x.click(from_client(x, cross->x, cross->y));
    EXPECT_TRUE(wait_until([&] { return !x.tooltip(); })) << "its close button left it open";
}

// Opened by the pointer resting on the answer, it stays while the pointer goes straight across to
// it, and closes once the pointer leaves it through its far edge onto the desktop (up, since it
// stands at the screen's edge), where the program hears of no further move.
TEST_F(Explanation, OpenedByThePointerItClosesWhenThePointerLeavesThroughItsFarEdge) {
    XSession& x = session();
    x.tap_key(XK_Return);
    ASSERT_TRUE(wait_until([&] { return ink_in(x.client_screenshot().region(layout::answer)).pixels > 0; }));
    x.move_pointer(layout::answer.centre());
    std::optional<Rect> shown;
    ASSERT_TRUE(wait_until([&] { return (shown = x.tooltip()).has_value(); }))
        << "resting on the answer opened nothing";
    const Point start = layout::answer.centre();
    const Rect client = x.client_area();
    const int far_edge = shown->x + shown->width - client.x;  // in the client area's terms
    ASSERT_GT(shown->x, client.x + client.width);
    for (int across = start.x; across < far_edge - 10; across += 15) {
        x.move_pointer({across, start.y});
        EXPECT_TRUE(x.tooltip().has_value()) << "closed on the way, at " << across;
    }
    // Up through it and off its top, onto the desktop.
    const int top = shown->y - client.y;
    for (int up = start.y; up > top - 30; up -= 15) x.move_pointer({far_edge - 20, up});
    EXPECT_TRUE(wait_until([&] { return !x.tooltip(); })) << "it stayed after the pointer left through its far edge";
}

class ExplanationThemes : public OnProjector, public testing::WithParamInterface<Theme> {
protected:
    std::vector<std::string> theme_environment() const override { return GetParam().environment; }
};

// In each theme the explanation takes the desktop's window colours: a dark face in a dark theme, a
// light one in a light theme; its text and lines stand at least 4.5 to 1 against it and the shaded
// angle at least 3 to 1.
TEST_P(ExplanationThemes, TakesTheThemesColoursAndHoldsItsContrast) {
    XSession& x = session();
    x.tap_key(XK_Return);
    ASSERT_TRUE(wait_until([&] { return ink_in(x.client_screenshot().region(layout::answer)).pixels > 0; }));
    x.tap_key(XK_F1);
    std::optional<Rect> shown;
    ASSERT_TRUE(wait_until([&] { return (shown = x.tooltip()).has_value(); }));
    Image explanation;
    ASSERT_TRUE(wait_until([&] {
        explanation = x.screenshot().region(*shown);
        return explanation == x.screenshot().region(*shown) && colours_by_area(explanation).size() > 3;
    }));
    const auto colours = colours_by_area(explanation);
    const Rgb face = colours.front().second;
    EXPECT_EQ(luminance(face) < 0.2, GetParam().dark) << "the face is " << face;
    double strongest = 1;
    for (const auto& [count, colour] : colours) strongest = std::max(strongest, contrast_of(colour, face));
    EXPECT_GE(strongest, 4.5) << "the text and lines against " << face;
    // The shade: the largest area of a colour that is neither the face nor smoothing at an edge.
    const auto shade = std::ranges::find_if(colours, [&](const auto& entry) {
        return entry.second != face && contrast_of(entry.second, face) > 1.5 && entry.first > 2000;
    });
    ASSERT_NE(shade, colours.end()) << "no shaded angle";
    EXPECT_GE(contrast_of(shade->second, face), 3.0) << "the shade " << shade->second << " against " << face;
}

INSTANTIATE_TEST_SUITE_P(, ExplanationThemes,
                         testing::Values(light_theme, dark_theme, high_contrast_theme, high_contrast_dark_theme),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velmora::real_window
