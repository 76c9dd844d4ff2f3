#pragma once

#include <string>
#include <vector>

namespace velmora::runtime {

// The arguments that put the window on the platform of the user's session: natively on Wayland
// wherever the session offers Wayland, also beside X, so that a scaled screen gets the pictures drawn
// for its density; on X in a session of X alone, or where the Wayland display does not answer as
// Wayland. A display that does not answer at all ends the program with its line. A platform the
// user names in QT_QPA_PLATFORM is left to Qt.
std::vector<std::string> platform_arguments();

// Once Qt has started: ends the program with its line where the platform gives it no screen, or one
// of too few colours to draw in.
void require_screen_to_draw_on();

}  // namespace velmora::runtime
