#include "exit_button.h"

#include "button_body.h"
#include "exit_emblem.h"
#include "lettering.h"

#include <utility>

namespace artgen {
namespace {

constexpr PixelRect buttonRect{16, 13, 120, 72};
constexpr FaceShade face{hexColour(0x2EC35E), hexColour(0x39A30C)};

constexpr BevelShades raised{
    {hexColour(0xA3E5B9), hexColour(0x45CA6F)},
    {hexColour(0x5FD183), hexColour(0x3BC664)},
    {hexColour(0x0E2904), hexColour(0x329413)},
    {hexColour(0x12461B), hexColour(0x2DB14B)},
};
constexpr BevelShades sunken{
    {hexColour(0x114C25), hexColour(0x2AB859)},
    {hexColour(0x145627), hexColour(0x2BB552)},
    {hexColour(0x95CE7D), hexColour(0x51B032)},
    {hexColour(0x77D48B), hexColour(0x46C159)},
};

constexpr WordLayout wordLayout{64, 104, 54, 19, 14};
constexpr Rgb letterColour = hexColour(0xFFFFFF);
constexpr Rgb shadowColour = hexColour(0x497F18);
constexpr int shadowOffset = 2;
// The shadow falls below right of a raised button and above left of a sunken
// one, as if the light came from the other side; this area holds both.
constexpr PixelRect shadowArea{wordLayout.left - 5, wordLayout.baselineRow - wordLayout.capHeight - 4,
                               wordLayout.right + 5, wordLayout.baselineRow + 5};

void drawWord(Canvas& canvas, ButtonState state, Typeface& typeface) {
    const AlphaMap letters = renderFittedWord(typeface, "Exit", wordLayout, canvas.width(), canvas.height());
    const int offset = state == ButtonState::released ? shadowOffset : -shadowOffset;
    letters.shifted(offset, offset).blurred(1).amplified(1.6).paintOnto(canvas, shadowColour);
    letters.paintOnto(canvas, letterColour);
}

}  // namespace

ButtonPicture drawExitButton(ButtonState state, Typeface& typeface) {
    Canvas canvas(exitPictureWidth, exitPictureHeight);
    drawButtonBody(canvas, buttonRect, face, state == ButtonState::released ? raised : sunken);
    drawExitEmblem(canvas);
    drawWord(canvas, state, typeface);
    return {std::move(canvas), buttonRect, shadowArea};
}

}  // namespace artgen
