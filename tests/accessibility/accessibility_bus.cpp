/*
 * Starts the accessibility bus launcher as a child process in the session's environment, then
 * waits until the root window's AT_SPI_BUS property holds any bytes, throwing if the wait ends
 * first; the launcher is kept as the object's member.
 */
#include "accessibility_bus.h"

#include <X11/Xlib.h>

#include <chrono>
#include <stdexcept>

#include "tools/desktop_session/wait_until.h"
#include "tools/desktop_session/x_property.h"

namespace velmora::accessibility {

AccessibilityBus::AccessibilityBus(const desktop_session::Session& session)
    : launcher_(desktop_session::Command({"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"},
                                         session.environment())) {
    Display* display = session.connection();
    const Atom bus_address = XInternAtom(display, "AT_SPI_BUS", False);
    const auto announced = [&] {
        // Any property type is accepted, and only whether bytes are present counts, not what they
        // say.
        return !desktop_session::read_property(display, DefaultRootWindow(display), bus_address, AnyPropertyType)
                    .bytes.empty();
    };
    if (!desktop_session::wait_until(announced))
        throw std::runtime_error("the accessibility bus did not put its address on the screen");
}

}  // namespace velmora::accessibility
