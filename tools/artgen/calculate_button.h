#pragma once

#include "button_picture.h"
#include "button_state.h"
#include "typeface.h"

namespace artgen {

inline constexpr int calculatePictureWidth = 180;
inline constexpr int calculatePictureHeight = 90;

// The cyan calculate button with its smiling face and the word "Calculate".
ButtonPicture drawCalculateButton(ButtonState state, Typeface& typeface);

}  // namespace artgen
