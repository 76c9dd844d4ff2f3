#include "tools/artgen/exit_button.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "tools/artgen/bevel.h"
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

// A word in another language may take the face right of the emblem, clear of the bevel and far
// enough from it for the shadow, and clear of the emblem by a gap as wide as the shadow's reach.
constexpr PixelRect face_inside = button_rect.inset(bevel_width + shadow_offset + 1);
constexpr PixelRect word_room(EmblemSize emblem) {
    return {exit_emblem_area_of(emblem).right + shadow_offset + 2, face_inside.top, face_inside.right,
            face_inside.bottom};
}

// The shadow reaches `shadow_offset` pixels beyond the letters and blurs one more, each way; a
// word in another language may stand beyond the English one's place, and its shadow with it.
PixelRect moving_shadow_area(const AlphaMap& letters, int density) {
    const std::optional<PixelRect> ink = letters.ink_bounds();
    if (!ink) return shadow_area;
    const PixelRect around =
        PixelRect{ink->left / density, ink->top / density, ink->right / density, ink->bottom / density}.grown(
            shadow_offset + 3);
    return {std::min(shadow_area.left, around.left), std::min(shadow_area.top, around.top),
            std::max(shadow_area.right, around.right), std::max(shadow_area.bottom, around.bottom)};
}

AlphaMap draw_word(Canvas& canvas, ButtonState state, const WordPainter& word, EmblemSize emblem) {
    const AlphaMap letters = word(word_layout, word_room(emblem), canvas.density(), canvas.width(), canvas.height());
    const int offset = (state == ButtonState::released ? shadow_offset : -shadow_offset) * canvas.density();
    letters.shifted(offset, offset).blurred(canvas.density()).amplified(1.6).paint_onto(canvas, shadow_colour);
    letters.paint_onto(canvas, letter_colour);
    return letters;
}

}  // namespace

WordRoom exit_word_room(EmblemSize emblem) { return {word_layout, word_room(emblem)}; }

ButtonPicture draw_exit_button(ButtonState state, Typeface& typeface, int density) {
    return draw_exit_button(state, english_word(typeface, "Exit"), density);
}

ButtonPicture draw_exit_button(ButtonState state, const WordPainter& word, int density, EmblemSize emblem) {
    Canvas canvas = Canvas::for_density(exit_picture_width, exit_picture_height, density);
    draw_button_body(canvas, button_rect, face, state == ButtonState::released ? raised : sunken);
    draw_exit_emblem(canvas, emblem);
    const AlphaMap letters = draw_word(canvas, state, word, emblem);
    return {std::move(canvas), button_rect, moving_shadow_area(letters, density)};
}

}  // namespace velmora::artgen
