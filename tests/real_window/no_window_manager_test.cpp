// The program on a bare X server, as in a kiosk or a remote session without a desktop: no window
// manager ever frames the window, and what the program waits for must not hang on that frame.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <optional>

#include "tools/desktop_session/child_process.h"
#include "tools/desktop_session/session.h"
#include "tools/desktop_session/wait_until.h"
#include "tools/desktop_session/x_property.h"

namespace velmora::real_window {
namespace {

using desktop_session::property_longs;
using desktop_session::wait_until;

// The viewable top-level window of the process; without a window manager it is a child of the root.
std::optional<Window> shown_window_of(Display* display, long pid) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::optional<Window> found;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return found;
    const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes{};
        const auto owner = property_longs(display, children[i], pid_atom, XA_CARDINAL);
        if (!owner.empty() && owner.front() == pid && XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable)
            found = children[i];
    }
    if (children) XFree(children);
    return found;
}

TEST(NoWindowManager, TheWindowShowsAndGetsItsIcon) {
    const desktop_session::Session session({.window_manager = false});
    desktop_session::ChildProcess program(desktop_session::Command({VELMORA_PROGRAM}, session.environment()));
    Display* display = session.connection();

    std::optional<Window> window;
    ASSERT_TRUE(wait_until([&] { return (window = shown_window_of(display, program.pid())) || !program.running(); }))
        << "the window never showed";
    ASSERT_TRUE(window) << "the program ended";
    const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
    EXPECT_TRUE(wait_until([&] { return !property_longs(display, *window, icon, XA_CARDINAL).empty(); }))
        << "the window never got its icon";
    EXPECT_TRUE(program.running());
}

}  // namespace
}  // namespace velmora::real_window
