#pragma once

#include "tools/artgen/button_picture.h"
#include "tools/artgen/button_state.h"
#include "tools/artgen/button_word.h"
#include "tools/artgen/exit_emblem.h"
#include "tools/artgen/translated_lettering.h"
#include "tools/artgen/typeface.h"

namespace velmora::artgen {

inline constexpr int exit_picture_width = 140;
inline constexpr int exit_picture_height = 90;

// Drawn at `density` canvas pixels for each pixel of the design.
// The green exit button with its red disc and the word "Exit".
ButtonPicture draw_exit_button(ButtonState state, Typeface& typeface, int density);
// The same button with the word another painter draws in the place of "Exit", beside a disc of the
// given size.
ButtonPicture draw_exit_button(ButtonState state, const WordPainter& word, int density,
                               EmblemSize emblem = EmblemSize::full);

// Where a word stands on the exit button beside a disc of the given size: the English word's place,
// and the face right of the disc that a longer word may take.
WordRoom exit_word_room(EmblemSize emblem);

}  // namespace velmora::artgen
