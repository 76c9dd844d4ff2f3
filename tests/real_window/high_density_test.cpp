// The window on a screen of twice the density: twice as large, every control in proportion, the
// pictures doubled pixel for pixel, and the texts drawn afresh at the finer grain.
#include <gtest/gtest.h>

#include "real_window_fixture.h"

namespace velmora::real_window {
namespace {

// Whether every 2 x 2 block of the region holds one colour, as a picture doubled without blur does.
bool doubled_pixel_for_pixel(const Image& region) {
    for (int y = 0; y + 1 < region.height(); y += 2)
        for (int x = 0; x + 1 < region.width(); x += 2) {
            const Rgb block = region.at(x, y);
            if (region.at(x + 1, y) != block || region.at(x, y + 1) != block || region.at(x + 1, y + 1) != block)
                return false;
        }
    return true;
}

Rect doubled(Rect rect) { return {rect.x * 2, rect.y * 2, rect.width * 2, rect.height * 2}; }

TEST(HighDensity, TheWindowDoublesWithCrispPicturesAndFinerText) {
    XSession x(VELMORA_PROGRAM, {"QT_SCALE_FACTOR=2"});
    const Rect client = x.client_area();
    EXPECT_EQ(client.width, 2 * layout::client_width);
    EXPECT_EQ(client.height, 2 * layout::client_height);

    const Image screen = x.client_screenshot();
    // Below the lists, which overlap its top rows, and inside the window's right edge.
    EXPECT_TRUE(doubled_pixel_for_pixel(screen.region(doubled({152, 140, 180, 78}))))
        << "the calculate button is not doubled pixel for pixel";
    EXPECT_TRUE(doubled_pixel_for_pixel(screen.region(doubled({352, 262, 136, 80}))))
        << "the exit button is not doubled pixel for pixel";

    // The background is the picture itself, each pixel doubled.
    const Image background = background_picture();
    int differing = 0;
    for (const Point p : {Point{0, 0}, Point{20, 300}, Point{470, 30}, Point{379, 250}, Point{488, 342}})
        if (colour_distance(screen.at(2 * p.x, 2 * p.y), background.at(p.x, p.y)) > 6) ++differing;
    EXPECT_EQ(differing, 0) << "the background is not drawn at its place, doubled";

    // A text scaled up after drawing would be doubled too; one drawn at the finer grain is not.
    const Image title = screen.region(doubled({8, 16, 441, 41}));
    EXPECT_GT(ink_in(title).pixels, 0) << "the title does not show";
    EXPECT_FALSE(doubled_pixel_for_pixel(title)) << "the title is drawn coarse and enlarged";
}

}  // namespace
}  // namespace velmora::real_window
