/*
 * Reads a window property through XGetWindowProperty into bytes this code owns, and unpacks 32-bit
 * properties into longs. property_longs builds on read_property, so both come back empty on the
 * same failures.
 */
#include "x_property.h"

#include <X11/Xatom.h>

#include <cstring>

namespace velmora::desktop_session {

PropertyValue read_property(Display* display, Window window, Atom property, Atom type) {
    Atom actual_type = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    PropertyValue value;
    // Asks for up to 65536 items from offset zero without deleting the property; a failed call or
    // no data gives an empty value with format 0.
    if (XGetWindowProperty(display, window, property, 0, 1 << 16, False, type, &actual_type, &value.format,
                           &value.items, &remaining, &data) != Success ||
        !data)
        return {};
    // Format 32 items arrive as longs, so 3 items take 24 bytes where a long has 8, while formats
    // 8 and 16 take 1 and 2 bytes each.
    const std::size_t item_size = value.format == 32 ? sizeof(long) : static_cast<std::size_t>(value.format / 8);
    value.bytes.assign(data, data + value.items * item_size);
    XFree(data);
    return value;
}

std::vector<long> property_longs(Display* display, Window window, Atom property, Atom type) {
    const PropertyValue value = read_property(display, window, property, type);
    if (value.format != 32 || value.items == 0) return {};
    std::vector<long> items(value.items);
    std::memcpy(items.data(), value.bytes.data(), value.items * sizeof(long));
    return items;
}

}  // namespace velmora::desktop_session
