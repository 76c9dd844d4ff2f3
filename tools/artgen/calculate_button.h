#pragma once

#include "tools/artgen/button_picture.h"
#include "tools/artgen/button_state.h"
#include "tools/artgen/button_word.h"
#include "tools/artgen/typeface.h"

namespace velmora::artgen {

inline constexpr int calculate_picture_width = 180;
inline constexpr int calculate_picture_height = 90;

// Drawn at `density` canvas pixels for each pixel of the design.
// The cyan calculate button with its smiling face and the word "Calculate".
ButtonPicture draw_calculate_button(ButtonState state, Typeface& typeface, int density);
// The same button with the word another painter draws in the place of "Calculate".
ButtonPicture draw_calculate_button(ButtonState state, const WordPainter& word, int density);

}  // namespace velmora::artgen
