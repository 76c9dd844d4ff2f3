// The window on a screen of twice the density: twice as large, every control in proportion, and the
// pictures, like the texts, drawn afresh at the finer grain rather than enlarged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "real_window_fixture.h"
#include "tests/art/art_files.h"
#include "tests/art/png_file.h"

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

// The picture as its file holds it, for a screen of this many times the standard density.
art_test::PngFile button_picture(const button_design::Button& button, int density) {
    // Appended in place: g++ 12 warns falsely of an overlapping copy when a literal and a string are
    // joined with + in an optimised build.
    std::string name = button.file_stem;
    name.append("-up@").append(std::to_string(density)).append("x.png");
    return art_test::parse_png(art_test::read_bytes(art_test::committed_art(name)));
}

Rgb rgb_of(art_test::Rgba pixel) { return {pixel.r, pixel.g, pixel.b}; }

// A picture made smaller by the ratio (below 1) two ways, each screen pixel from the picture's
// pixels under it: their mean, weighted by how much of each it covers, as a smooth scaling comes
// near to; and the one pixel under its centre, the others dropped. Where a pixel covers any part of
// the picture that is not opaque, both leave nothing to compare.
struct Scaled {
    std::vector<std::optional<Rgb>> mean;
    std::vector<std::optional<Rgb>> dropping;
    int width = 0;
    int height = 0;
};

Scaled scaled_down(const art_test::PngFile& picture, double ratio) {
    Scaled out;
    out.width = static_cast<int>(picture.width * ratio);
    out.height = static_cast<int>(picture.height * ratio);
    const auto covered = [&](int to, int from) {  // how much of source pixel `from` pixel `to` covers
        const double begin = to / ratio, end = (to + 1) / ratio;
        return std::max(0.0, std::min<double>(end, from + 1) - std::max<double>(begin, from));
    };
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            double sum[3] = {0, 0, 0}, weights = 0;
            bool opaque = true;
            // The source pixels that screen pixel (x, y) reaches into.
            const auto last_reached = [ratio](int to, std::uint32_t size) {
                return std::min(static_cast<int>(size), static_cast<int>((to + 1) / ratio + 1));
            };
            for (int sy = static_cast<int>(y / ratio); sy < last_reached(y, picture.height); ++sy)
                for (int sx = static_cast<int>(x / ratio); sx < last_reached(x, picture.width); ++sx) {
                    const double weight = covered(x, sx) * covered(y, sy);
                    if (weight <= 0) continue;
                    const art_test::Rgba pixel = picture.at(sx, sy);
                    opaque = opaque && pixel.a == 255;
                    sum[0] += weight * pixel.r, sum[1] += weight * pixel.g, sum[2] += weight * pixel.b;
                    weights += weight;
                }
            const auto channel = [&](int i) { return static_cast<std::uint8_t>(std::lround(sum[i] / weights)); };
            out.mean.push_back(opaque ? std::optional(Rgb{channel(0), channel(1), channel(2)}) : std::nullopt);
            const auto centre = [&](int to) { return static_cast<int>((to + 0.5) / ratio); };
            out.dropping.push_back(opaque ? std::optional(rgb_of(picture.at(centre(x), centre(y)))) : std::nullopt);
        }
    return out;
}

// At a density between those drawn for, the picture for the next larger one is made smaller. Smooth
// scaling comes near to the mean of the pixels each screen pixel covers; dropping pixels, one in
// four at 1.5 from a picture drawn for 2, breaks the strokes of the button's word and emblem.
TEST(HighDensity, BetweenTheDensitiesDrawnTheLargerPictureIsScaledDownSmoothly) {
    constexpr double density = 1.5;
    const button_design::Button& button = button_design::calculate;
    const Scaled expected = scaled_down(button_picture(button, 2), density / 2);
    ASSERT_GT(expected.width, 0) << "the picture cannot be read";

    XSession x(VELMORA_PROGRAM, {"QT_SCALE_FACTOR=1.5"});
    const Image shown = x.client_screenshot().region(
        {static_cast<int>(button.x * density), static_cast<int>(button.y * density), expected.width, expected.height});
    double from_smooth = 0, from_dropping = 0, dropping_from_smooth = 0;
    int compared = 0;
    for (int y = 0; y < expected.height; ++y)
        for (int x_ = 0; x_ < expected.width; ++x_) {
            const auto index =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(expected.width) + static_cast<std::size_t>(x_);
            if (!expected.mean[index]) continue;
            const Rgb mean = *expected.mean[index], dropping = *expected.dropping[index];
            from_smooth += colour_distance(shown.at(x_, y), mean);
            from_dropping += colour_distance(shown.at(x_, y), dropping);
            dropping_from_smooth += colour_distance(dropping, mean);
            ++compared;
        }
    ASSERT_GT(compared, expected.width * expected.height / 2) << "the button's face is not opaque";
    from_smooth /= compared, from_dropping /= compared, dropping_from_smooth /= compared;
    // Without detail to break, the two ways would not differ and the comparison would prove nothing.
    ASSERT_GT(dropping_from_smooth, 3) << "the picture has too little detail to tell the two apart";
    EXPECT_LT(from_smooth, dropping_from_smooth / 2)
        << "the screen differs from the smooth scaling by " << from_smooth << " on average, from the pixels dropped by "
        << from_dropping << ", and the two from each other by " << dropping_from_smooth;
}

}  // namespace
}  // namespace velmora::real_window
