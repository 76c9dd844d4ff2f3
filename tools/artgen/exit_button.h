#pragma once

#include "button_picture.h"
#include "button_state.h"
#include "typeface.h"

namespace artgen {

inline constexpr int exitPictureWidth = 140;
inline constexpr int exitPictureHeight = 90;

// The green exit button with its red disc and the word "Exit".
ButtonPicture drawExitButton(ButtonState state, Typeface& typeface);

}  // namespace artgen
