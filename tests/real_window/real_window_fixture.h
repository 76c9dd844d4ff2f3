#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "screen_image.h"
#include "tests/support/button_design.h"
#include "x_session.h"

namespace velmora::real_window {

// Where things stand in the client area, in pixels.
namespace layout {
inline constexpr int client_width = 489;
inline constexpr int client_height = 343;
inline constexpr Rect hour_list{256, 80, 65, 21};
inline constexpr Rect minute_list{256, 112, 65, 21};
inline constexpr Rect answer{56, 224, 377, 33};
// An open list is a window of its own, over the window below the list it belongs to.
inline constexpr Rect below_hour_list{hour_list.x, hour_list.y + hour_list.height + 2, hour_list.width, 60};
}  // namespace layout

// The top bevel of a button's face: its colour on the face's outermost row and a few rows further in.
struct Bevel {
    Rgb outer;
    Rgb inner;
};

// A picture button: the picture is transparent around the face, the part that looks like a button.
struct PictureButton {
    std::string_view name;
    Rect face;  // in the client area
    Bevel raised;
    Bevel sunken;
};

constexpr Rgb rgb(std::uint32_t hex) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex)};
}

// A part of a button's picture, such as its word, where it stands in the client area.
constexpr Rect in_client_area(const button_design::Button& button, const button_design::Rectangle& part) {
    return {button.x + part.left, button.y + part.top, part.width(), part.height()};
}

// The face of a button as it stands in the client area, with the top edges of its bevels.
constexpr PictureButton on_screen(const button_design::Button& button) {
    const auto top_of = [](const button_design::Bevel& bevel) {
        return Bevel{rgb(bevel.top.outer), rgb(bevel.top.inner)};
    };
    return {button.control, in_client_area(button, button.rectangle), top_of(button.raised), top_of(button.sunken)};
}

inline constexpr PictureButton calculate_button = on_screen(button_design::calculate);
inline constexpr PictureButton exit_button = on_screen(button_design::exit);

// Why the face's top bevel does not show these colours; nothing when it does.
std::optional<std::string> bevel_mismatch(const Image& client, const PictureButton& button, const Bevel& bevel);

// The columns of a region where text shows: pixels far darker than anything in the background.
struct Ink {
    int pixels = 0;
    int left = 0;    // first column with ink
    int right = -1;  // last column with ink
    int width() const { return right - left + 1; }
};
Ink ink_in(const Image& region);

// The background picture as its file holds it, decoded by the test itself.
Image background_picture();

// The real program on a screen of its own (see XSession). A failing test leaves a screenshot of what
// it last saw beside the test executable, and shows what the program wrote.
class RealWindow : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    XSession& x() { return *session_; }
    Image client_region(Rect rect) { return x().client_screenshot().region(rect); }

    // Waits for the button to show the bevel; the failure says what it showed instead.
    testing::AssertionResult shows(const PictureButton& button, const Bevel& bevel);
    // Waits for the program to end; the failure says how it ended, if it did.
    testing::AssertionResult ends_with_status_zero();

private:
    std::optional<XSession> session_;
};

}  // namespace velmora::real_window
