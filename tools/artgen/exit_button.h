#pragma once

#include "tools/artgen/button_picture.h"
#include "tools/artgen/button_state.h"
#include "tools/artgen/button_word.h"
#include "tools/artgen/typeface.h"

namespace velmora::artgen {

inline constexpr int exit_picture_width = 140;
inline constexpr int exit_picture_height = 90;

// Drawn at `density` canvas pixels for each pixel of the design.
// The green exit button with its red disc and the word "Exit".
ButtonPicture draw_exit_button(ButtonState state, Typeface& typeface, int density);
// The same button with the word another painter draws in the place of "Exit".
ButtonPicture draw_exit_button(ButtonState state, const WordPainter& word, int density);

}  // namespace velmora::artgen
