#pragma once

#include <X11/Xlib.h>

#include <vector>

namespace velmora::desktop_session {

// The raw items of a window's property of the given type (AnyPropertyType for any), with their
// format (8, 16 or 32 bits) and count; nothing when the window has no such property. Xlib hands
// 32-bit items as longs, and so does this.
struct PropertyValue {
    int format = 0;
    unsigned long items = 0;
    std::vector<unsigned char> bytes;
};
PropertyValue read_property(Display* display, Window window, Atom property, Atom type);

// The items of a 32-bit property (windows, atoms, numbers); empty when there are none.
std::vector<long> property_longs(Display* display, Window window, Atom property, Atom type);

}  // namespace velmora::desktop_session
