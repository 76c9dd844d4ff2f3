/*
 * Holds the shared checks for tests that drive the real program. bevel_mismatch reads a button's
 * top bevel from a client screenshot, and ink_in finds near-black text. RealWindow starts the
 * program before each test, and shows retakes screenshots until the bevel matches, so no fixed
 * sleeps are needed.
 */
#include "real_window_fixture.h"

#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>

namespace velmora::real_window {

namespace {

// The pictures are palette images drawn from exact colours; the slack allows for a slightly
// different quantisation of the same art.
constexpr int bevel_tolerance = 12;
// How many rows below its outer row the bevel may reach its inner colour.
constexpr int bevel_depth = 8;
// Text is drawn near black; the background picture has no pixel with all channels this dark.
constexpr int ink_level = 100;

}  // namespace

std::optional<std::string> bevel_mismatch(const Image& client, const PictureButton& button, const Bevel& bevel) {
    std::ostringstream why;
    // Samples three columns at a quarter, half and three quarters of the face: a face at x 100 of
    // width 80 is checked at columns 120, 140 and 160.
    for (const int quarter : {1, 2, 3}) {
        const int x = button.face.x + button.face.width * quarter / 4;
        const int top = button.face.y;
        const Rgb outer = client.at(x, top);
        bool inner_found = false;
        // The inner colour only has to appear on one of the eight rows below the top, not on a
        // fixed row.
        for (int y = top + 1; y <= top + bevel_depth && !inner_found; ++y)
            inner_found = colour_distance(client.at(x, y), bevel.inner) <= bevel_tolerance;
        if (colour_distance(outer, bevel.outer) > bevel_tolerance || !inner_found) {
            why << button.name << " at column " << x << ": outer row " << outer << " (wanted " << bevel.outer
                << "), rows below";
            for (int y = top + 1; y <= top + bevel_depth; ++y) why << ' ' << client.at(x, y);
            why << " (wanted " << bevel.inner << " among them)";
            return why.str();
        }
    }
    return std::nullopt;
}

Ink ink_in(const Image& region) {
    Ink ink;
    // Left starts past the last column so the first ink lowers it; with no ink, right stays -1 and
    // width() gives 0.
    ink.left = region.width();
    for (int y = 0; y < region.height(); ++y)
        for (int x = 0; x < region.width(); ++x) {
            const Rgb pixel = region.at(x, y);
            // A pixel counts only when every channel is below 100: (90, 90, 120) is not ink.
            if (std::max({pixel.red, pixel.green, pixel.blue}) >= ink_level) continue;
            ++ink.pixels;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
        }
    return ink;
}

Image background_picture() { return load_jpeg(VELMORA_BACKGROUND); }

void RealWindow::SetUp() { session_.emplace(VELMORA_PROGRAM); }

void RealWindow::TearDown() {
    if (HasFailure() && session_) session_->show_failure();
}

testing::AssertionResult RealWindow::shows(const PictureButton& button, const Bevel& bevel) {
    std::optional<std::string> mismatch;
    // mismatch keeps the reason from the last screenshot tried, which the failure reports.
    if (wait_until([&] { return !(mismatch = bevel_mismatch(x().client_screenshot(), button, bevel)); }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << *mismatch;
}

testing::AssertionResult RealWindow::ends_with_status_zero() {
    // An empty status means the deadline passed; a death by signal fails WIFEXITED and is
    // described instead.
    const auto status = x().program().wait_for_exit(default_deadline);
    if (!status) return testing::AssertionFailure() << "the program is still running";
    if (WIFEXITED(*status) && WEXITSTATUS(*status) == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the program " << describe_wait_status(*status);
}

}  // namespace velmora::real_window
