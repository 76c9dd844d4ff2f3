#include "tools/artgen/exit_button.h"

#include <utility>

#include "tools/artgen/button_body.h"
#include "tools/artgen/exit_emblem.h"
#include "tools/artgen/lettering.h"

namespace velmora::artgen {
namespace {

constexpr PixelRect button_rect{16, 13, 120, 72};
constexpr FaceShade face{hex_colour(0x2EC35E), hex_colour(0x39A30C)};

constexpr BevelShades raised{
    {hex_colour(0xA3E5B9), hex_colour(0x45CA6F)},
    {hex_colour(0x5FD183), hex_colour(0x3BC664)},
    {hex_colour(0x0E2904), hex_colour(0x329413)},
    {hex_colour(0x12461B), hex_colour(0x2DB14B)},
};
constexpr BevelShades sunken{
    {hex_colour(0x114C25), hex_colour(0x2AB859)},
    {hex_colour(0x145627), hex_colour(0x2BB552)},
    {hex_colour(0x95CE7D), hex_colour(0x51B032)},
    {hex_colour(0x77D48B), hex_colour(0x46C159)},
};

constexpr WordLayout word_layout{64, 104, 54, 19, 14};
constexpr Rgb letter_colour = hex_colour(0xFFFFFF);
constexpr Rgb shadow_colour = hex_colour(0x497F18);
constexpr int shadow_offset = 2;
// The shadow falls below right of a raised button and above left of a sunken
// one, as if the light came from the other side; this area holds both.
constexpr PixelRect shadow_area{word_layout.left - 5, word_layout.baseline_row - word_layout.cap_height - 4,
                                word_layout.right + 5, word_layout.baseline_row + 5};

void draw_word(Canvas& canvas, ButtonState state, Typeface& typeface) {
    const AlphaMap letters =
        render_fitted_word(typeface, "Exit", word_layout.scaled(canvas.density()), canvas.width(), canvas.height());
    const int offset = (state == ButtonState::released ? shadow_offset : -shadow_offset) * canvas.density();
    letters.shifted(offset, offset).blurred(canvas.density()).amplified(1.6).paint_onto(canvas, shadow_colour);
    letters.paint_onto(canvas, letter_colour);
}

}  // namespace

ButtonPicture draw_exit_button(ButtonState state, Typeface& typeface, int density) {
    Canvas canvas = Canvas::for_density(exit_picture_width, exit_picture_height, density);
    draw_button_body(canvas, button_rect, face, state == ButtonState::released ? raised : sunken);
    draw_exit_emblem(canvas);
    draw_word(canvas, state, typeface);
    return {std::move(canvas), button_rect, shadow_area};
}

}  // namespace velmora::artgen
