#include "calculate_button.h"

#include "button_body.h"
#include "lettering.h"
#include "smiley_emblem.h"

#include <utility>

namespace artgen {
namespace {

constexpr PixelRect buttonRect{9, 14, 168, 80};
constexpr FaceShade face{hexColour(0x02D6FD), hexColour(0x28A1D0)};

constexpr BevelShades raised{
    {hexColour(0x6FE9FF), hexColour(0x15D9FD)},
    {hexColour(0x63E4FD), hexColour(0x18D3F8)},
    {hexColour(0x0B2833), hexColour(0x2389B1)},
    {hexColour(0x02343E), hexColour(0x06B3D6)},
};
constexpr BevelShades sunken{
    {hexColour(0x004956), hexColour(0x01C6EA)},
    {hexColour(0x034452), hexColour(0x04C3E7)},
    {hexColour(0x83C7E2), hexColour(0x3EA9D4)},
    {hexColour(0x6DE3FA), hexColour(0x1CD7FA)},
};

constexpr WordLayout wordLayout{48, 155, 57, 19, 14};
constexpr Rgb letterColour = hexColour(0x000000);
constexpr Rgb glowColour = hexColour(0xA7E3F4);

void drawWord(Canvas& canvas, Typeface& typeface) {
    const AlphaMap letters = renderFittedWord(typeface, "Calculate", wordLayout, canvas.width(), canvas.height());
    letters.blurred(2).amplified(3.0).paintOnto(canvas, glowColour);
    letters.paintOnto(canvas, letterColour);
}

}  // namespace

ButtonPicture drawCalculateButton(ButtonState state, Typeface& typeface) {
    Canvas canvas(calculatePictureWidth, calculatePictureHeight);
    drawButtonBody(canvas, buttonRect, face, state == ButtonState::released ? raised : sunken);
    // The face reaches column 13, the bevel's innermost column, so it is drawn
    // after the bevel and lies over it there.
    drawSmileyEmblem(canvas);
    drawWord(canvas, typeface);
    // Only the bevel turns when pressed; the face, emblem and word stay put.
    return {std::move(canvas), buttonRect, std::nullopt};
}

}  // namespace artgen
