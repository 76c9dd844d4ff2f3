// The window on a screen of twice the density: twice as large, every control in proportion, and the
// pictures, like the texts, drawn afresh at the finer grain rather than enlarged.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "real_window_fixture.h"

namespace velmora::real_window {
namespace {

// Where the buttons' words and emblems stand in the client area at the standard density.
struct Detail {
    const char* name;
    Rect place;
};

const Detail details[] = {
    {"the word Calculate", in_client_area(button_design::calculate, button_design::calculate.letters)},
    {"the smiling face", in_client_area(button_design::calculate, button_design::calculate.emblem)},
    {"the word Exit", in_client_area(button_design::exit, button_design::exit.letters)},
    {"the red disc", in_client_area(button_design::exit, button_design::exit.emblem)}};

Rect doubled(Rect rect) { return {rect.x * 2, rect.y * 2, rect.width * 2, rect.height * 2}; }

// How many of the region's 2 x 2 blocks hold more than one colour; a picture doubled pixel for
// pixel has none. The regions start on even columns and rows, as the doubled pictures do.
int mixed_blocks(const Image& region) {
    int mixed = 0;
    for (int y = 0; y + 1 < region.height(); y += 2)
        for (int x = 0; x + 1 < region.width(); x += 2) {
            const Rgb block = region.at(x, y);
            if (region.at(x + 1, y) != block || region.at(x, y + 1) != block || region.at(x + 1, y + 1) != block)
                ++mixed;
        }
    return mixed;
}

// How steep the region's edges are: the mean of its `count` largest steps between neighbouring
// pixels. An edge drawn at the finer grain rises within a pixel or two as at the standard density;
// a picture smoothed up spreads every step over twice as many pixels, each half as high.
double steepest_steps(const Image& region, std::size_t count) {
    std::vector<int> steps;
    for (int y = 0; y + 1 < region.height(); ++y)
        for (int x = 0; x + 1 < region.width(); ++x) {
            steps.push_back(colour_distance(region.at(x, y), region.at(x + 1, y)));
            steps.push_back(colour_distance(region.at(x, y), region.at(x, y + 1)));
        }
    count = std::min(count, steps.size());
    std::ranges::partial_sort(steps, steps.begin() + static_cast<std::ptrdiff_t>(count), std::greater<>());
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i) sum += steps[i];
    return count ? sum / static_cast<double>(count) : 0.0;
}

// An edge twice as long at twice the density holds twice as many of the steepest steps.
constexpr std::size_t steepest_at_1x = 30;

TEST(HighDensity, TheButtonsShowDetailFinerThanTwoPixelsWithEdgesAsSteepAsAtTheStandardDensity) {
    std::vector<double> standard_steepness;
    {
        XSession standard(VELMORA_PROGRAM);
        const Image screen = standard.client_screenshot();
        for (const Detail& detail : details)
            standard_steepness.push_back(steepest_steps(screen.region(detail.place), steepest_at_1x));
    }
    XSession x(VELMORA_PROGRAM, {"QT_SCALE_FACTOR=2"});
    const Image screen = x.client_screenshot();
    for (std::size_t i = 0; i < std::size(details); ++i) {
        const Image region = screen.region(doubled(details[i].place));
        const int blocks = (region.width() / 2) * (region.height() / 2);
        const int mixed = mixed_blocks(region);
        EXPECT_GT(mixed, blocks / 8) << details[i].name << ": " << mixed << " of its " << blocks
                                     << " blocks of 2 x 2 pixels hold more than one colour";
        const double steepness = steepest_steps(region, 2 * steepest_at_1x);
        EXPECT_GT(steepness, 0.8 * standard_steepness[i])
            << details[i].name << ": its edges rise by " << steepness << " at twice the density, by "
            << standard_steepness[i] << " at the standard one";
    }
}

TEST(HighDensity, TheWindowDoublesWithTheBackgroundDrawnForItsDensityAndFinerText) {
    XSession x(VELMORA_PROGRAM, {"QT_SCALE_FACTOR=2"});
    const Rect client = x.client_area();
    EXPECT_EQ(client.width, 2 * layout::client_width);
    EXPECT_EQ(client.height, 2 * layout::client_height);

    // The background drawn for twice the density lies at its place, unscaled: in the rings of the
    // glow, clear of every control, it shows the file's very pixels, which the standard picture
    // smoothed up would not.
    const Image screen = x.client_screenshot();
    const Rect glow{560, 470, 100, 100};
    const int differing = count_differing(screen.region(glow), load_jpeg(VELMORA_BACKGROUND_2X).region(glow), 1);
    EXPECT_LT(differing, glow.width * glow.height / 100)
        << differing << " pixels of the glow are not the background drawn for twice the density";

    // A text scaled up after drawing would be doubled; one drawn at the finer grain is not.
    const Image title = screen.region(doubled({8, 16, 441, 41}));
    EXPECT_GT(ink_in(title).pixels, 0) << "the title does not show";
    EXPECT_GT(mixed_blocks(title), 0) << "the title is drawn coarse and enlarged";
}

}  // namespace
}  // namespace velmora::real_window
