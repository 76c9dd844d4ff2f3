// A control's stored place in twips becomes whole pixels at 15 twips each, and a form in a language
// written from right to left stands mirrored: each control as far from the right edge as it was
// stored from the left.
#include <gtest/gtest.h>

#include <QRect>

#include "runtime/qt/form/placement.h"

namespace velmora::runtime {
namespace {

TEST(Placement, TwipsBecomePixelsAndARightToLeftFormIsMirrored) {
    // A form 200 pixels wide holding a control 20 pixels from its left edge, 30 wide and 15 high.
    const FormDescription form{.name = "Form",
                               .caption = "Form",
                               .client_width = 3000,
                               .client_height = 1500,
                               .border = Border::fixed_single,
                               .maximise_button = false,
                               .minimise_button = false,
                               .start_position = StartPosition::centre_screen,
                               .back_colour = {255, 255, 255},
                               .picture = {},
                               .icon = {},
                               .controls = {}};
    const ControlDescription control{
        .name = "Control", .kind = ControlKind::label, .left = 300, .top = 150, .width = 450, .height = 225};
    EXPECT_EQ(place(control, form, false), QRect(20, 10, 30, 15));
    // 200 - 20 - 30: its right edge stands 20 pixels from the form's.
    EXPECT_EQ(place(control, form, true), QRect(150, 10, 30, 15));
}

TEST(Placement, ATwipsValueBetweenPixelsGoesToTheNearest) {
    EXPECT_EQ(pixels(0), 0);
    EXPECT_EQ(pixels(7), 0);
    EXPECT_EQ(pixels(8), 1);
    EXPECT_EQ(pixels(1440), 96);  // an inch at the standard density
}

}  // namespace
}  // namespace velmora::runtime
