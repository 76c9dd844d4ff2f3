#include "tools/artgen/calculate_button.h"

#include <utility>

#include "tools/artgen/bevel.h"
#include "tools/artgen/button_body.h"
#include "tools/artgen/lettering.h"
#include "tools/artgen/smiley_emblem.h"

namespace velmora::artgen {
namespace {

constexpr PixelRect button_rect{9, 14, 168, 80};
constexpr FaceShade face{hex_colour(0x02D6FD), hex_colour(0x28A1D0)};

constexpr BevelShades raised{
    {hex_colour(0x6FE9FF), hex_colour(0x15D9FD)},
    {hex_colour(0x63E4FD), hex_colour(0x18D3F8)},
    {hex_colour(0x0B2833), hex_colour(0x2389B1)},
    {hex_colour(0x02343E), hex_colour(0x06B3D6)},
};
constexpr BevelShades sunken{
    {hex_colour(0x004956), hex_colour(0x01C6EA)},
    {hex_colour(0x034452), hex_colour(0x04C3E7)},
    {hex_colour(0x83C7E2), hex_colour(0x3EA9D4)},
    {hex_colour(0x6DE3FA), hex_colour(0x1CD7FA)},
};

constexpr WordLayout word_layout{48, 155, 57, 19, 14};
constexpr Rgb letter_colour = hex_colour(0x000000);
constexpr Rgb glow_colour = hex_colour(0xA7E3F4);

// A word in another language may take the face right of the emblem, clear of the bevel and far
// enough from it for the glow, and as close to the emblem as the English word stands.
constexpr PixelRect face_inside = button_rect.inset(bevel_width + 2);
constexpr PixelRect word_room{word_layout.left, face_inside.top, face_inside.right, face_inside.bottom};

void draw_word(Canvas& canvas, const WordPainter& word) {
    const AlphaMap letters = word(word_layout, word_room, canvas.density(), canvas.width(), canvas.height());
    letters.blurred(2 * canvas.density()).amplified(3.0).paint_onto(canvas, glow_colour);
    letters.paint_onto(canvas, letter_colour);
}

}  // namespace

ButtonPicture draw_calculate_button(ButtonState state, Typeface& typeface, int density) {
    return draw_calculate_button(state, english_word(typeface, "Calculate"), density);
}

ButtonPicture draw_calculate_button(ButtonState state, const WordPainter& word, int density) {
    Canvas canvas = Canvas::for_density(calculate_picture_width, calculate_picture_height, density);
    draw_button_body(canvas, button_rect, face, state == ButtonState::released ? raised : sunken);
    // The face reaches column 13, the bevel's innermost column, so it is drawn
    // after the bevel and lies over it there.
    draw_smiley_emblem(canvas);
    draw_word(canvas, word);
    // Only the bevel turns when pressed; the face, emblem and word stay put.
    return {std::move(canvas), button_rect, std::nullopt};
}

}  // namespace velmora::artgen
