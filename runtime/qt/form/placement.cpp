/*
 * Turns stored twip positions into whole pixel rectangles for Qt, mirroring each control's left
 * edge for right-to-left languages.
 */
#include "runtime/qt/form/placement.h"

#include <cmath>

namespace velmora::runtime {

int pixels(Twips twips) { return static_cast<int>(std::lround(static_cast<double>(twips) / twips_per_pixel)); }

QRect place(const ControlDescription& control, const FormDescription& form, bool mirrored) {
    // Each edge is rounded on its own before subtracting, e.g. width 4800, left 300, width 1500
    // gives 320 - 20 - 100 = 200.
    const int left =
        mirrored ? pixels(form.client_width) - pixels(control.left) - pixels(control.width) : pixels(control.left);
    return {left, pixels(control.top), pixels(control.width), pixels(control.height)};
}

}  // namespace velmora::runtime
