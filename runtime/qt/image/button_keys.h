#pragma once

#include <QKeySequence>

#include "runtime/interface/form_description.h"

namespace velmora::runtime {

class PictureView;

// The key that presses a button with these keys, as a screen reader names it; empty for none.
QKeySequence key_sequence(ButtonKeys keys);

// Makes the view's keys press it from anywhere in its window, through its own mouse handling, so
// that a key delivers exactly what the mouse delivers. Return and keypad Enter hold the button down
// while the key is held, and click it when the key comes up; the quit key clicks it at once.
void press_by_its_keys(PictureView& view);

}  // namespace velmora::runtime
