// The real window on desktops set up the way users set theirs up: dark and high-contrast themes, the
// keyboard alone, a small screen.
#include <X11/keysym.h>

#include "desktop_themes.h"
#include "real_window_fixture.h"
#include "tests/support/contrast.h"
#include "window/main_names.h"

namespace velmora::real_window {
namespace {

double mean_luminance(const Image& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) sum += luminance(image.at(x, y));
    return sum / (image.width() * image.height());
}

// Where the screen differs from the background picture, beyond a difference in decoding the same
// picture, is the label's text.
contrast::TextContrast text_contrast(const Image& shown, const Image& background) {
    constexpr int text_difference = 40;
    return contrast::text_contrast(
        shown.width(), shown.height(), [&](int x, int y) { return luminance(shown.at(x, y)); },
        [&](int x, int y) { return luminance(background.at(x, y)); },
        [&](int x, int y) { return colour_distance(shown.at(x, y), background.at(x, y)) > text_difference; });
}

const Theme label_themes[] = {light_theme, dark_theme, high_contrast_dark_theme};

struct Label {
    std::string_view name;
    Rect area;
};

const Label labels[] = {{window::names::Label3, {8, 16, 441, 41}},
                        {window::names::Label1, {176, 80, 57, 25}},
                        {window::names::Label2, {176, 112, 73, 25}},
                        {window::names::Answer, layout::answer}};

class Themes : public testing::TestWithParam<Theme> {};

TEST_P(Themes, EveryLabelStandsOutFromTheBackgroundSevenToOne) {
    XSession x(VELMORA_PROGRAM, GetParam().environment);
    x.click(calculate_button.face.centre());
    ASSERT_TRUE(wait_until([&] { return ink_in(x.client_screenshot().region(layout::answer)).pixels > 0; }))
        << "no answer appeared";
    const Image client = x.client_screenshot();
    // The theme reached the program: the lists, the desktop's own controls, follow it.
    const double list_field = mean_luminance(client.region({layout::hour_list.x + 4, layout::hour_list.y + 4, 20, 12}));
    EXPECT_EQ(list_field < 0.2, GetParam().dark) << "the hour list's luminance is " << list_field;

    const Image background = background_picture();
    for (const auto& [name, area] : labels) {
        const contrast::TextContrast measured = text_contrast(client.region(area), background.region(area));
        EXPECT_GT(measured.ink_pixels, 50) << name << " shows no text";
        EXPECT_GE(measured.ratio, contrast::enhanced_minimum) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(, Themes, testing::ValuesIn(label_themes), [](const auto& info) { return info.param.name; });

struct PressKey {
    const char* name;
    XId key;
};

void PrintTo(const PressKey& key, std::ostream* out) { *out << key.name; }

const PressKey calculate_keys[] = {{"Return", XK_Return}, {"KeypadEnter", XK_KP_Enter}};

class CalculateKey : public RealWindow, public testing::WithParamInterface<PressKey> {};

// Held past the keyboard's repeat delay, the key keeps the button down and calculates only when it
// comes up; the answer is the one a click shows.
TEST_P(CalculateKey, HoldsTheButtonDownAndCalculatesWhenItComesUp) {
    x().press_key(GetParam().key);
    ASSERT_TRUE(shows(calculate_button, calculate_button.sunken)) << "while the key is held";
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_TRUE(shows(calculate_button, calculate_button.sunken)) << "after the keyboard's repeats";
    EXPECT_EQ(ink_in(client_region(layout::answer)).pixels, 0) << "calculated while the key was held";
    x().release_key(GetParam().key);
    EXPECT_TRUE(shows(calculate_button, calculate_button.raised));
    ASSERT_TRUE(wait_until([&] { return ink_in(client_region(layout::answer)).pixels > 0; })) << "no answer";

    const Image by_key = client_region(layout::answer);
    x().click(calculate_button.face.centre());
    EXPECT_TRUE(shows(calculate_button, calculate_button.raised));
    EXPECT_EQ(client_region(layout::answer), by_key) << "a click shows another answer";
}

INSTANTIATE_TEST_SUITE_P(, CalculateKey, testing::ValuesIn(calculate_keys),
                         [](const auto& info) { return std::string(info.param.name); });

class QuitKey : public RealWindow {};

TEST_F(QuitKey, CtrlQEndsTheProgramWithStatusZero) {
    x().tap_key(XK_Escape);
    x().tap_key(XK_q, {XK_Control_L});
    EXPECT_TRUE(ends_with_status_zero());
}

TEST(SmallScreen, TheTitleBarStaysOnTheScreen) {
    XSession x(VELMORA_PROGRAM, {}, {400, 300});
    const auto extents = x.frame_extents();
    ASSERT_TRUE(extents);
    ASSERT_GT(extents->top, 0) << "the window manager drew no title bar";
    const Rect client = x.client_area();
    EXPECT_EQ(client.x - extents->left, 0);
    EXPECT_EQ(client.y - extents->top, 0);
}

// Wayland comes first where it is offered beside X; where it cannot be had (no compositor behind the
// name, or no Qt Wayland platform installed), X is the way back.
TEST(WaylandOutOfReach, TheWindowOpensOnXInstead) {
    XSession x(VELMORA_PROGRAM, {"WAYLAND_DISPLAY=velmora-nowhere"});
    EXPECT_EQ(x.client_area().width, layout::client_width);
    EXPECT_EQ(x.client_area().height, layout::client_height);
}

}  // namespace
}  // namespace velmora::real_window
