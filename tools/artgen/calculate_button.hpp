#pragma once

#include "button_picture.hpp"
#include "button_state.hpp"
#include "typeface.hpp"

namespace artgen {

inline constexpr int calculatePictureWidth = 180;
inline constexpr int calculatePictureHeight = 90;

// The cyan calculate button with its smiling face and the word "Calculate".
ButtonPicture drawCalculateButton(ButtonState state, Typeface& typeface);

}  // namespace artgen
