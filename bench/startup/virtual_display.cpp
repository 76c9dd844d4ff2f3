/*
 * Brings up a bare X display: an Xvfb server that chooses its own free display number, then
 * openbox, given only DISPLAY and waited for until it marks the root window as managed. The server
 * reports that it is ready by writing its display number to a pipe, so start_server blocks until
 * it accepts connections, and the connection it then opens is the one start_window_manager polls.
 * No session bus or runtime directory is made. A failure in either step ends whatever has started,
 * as the destructor does.
 */
#include "virtual_display.h"

#include <X11/Xatom.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "process.h"

namespace velmora::bench {

namespace {

using namespace std::chrono_literals;

// Xvfb writes the number of the display it took, then a new line.
std::string read_display_name(int descriptor) {
    // Starting with the colon means a server that wrote nothing leaves ":" of length 1, which
    // start_server rejects.
    std::string name(1, ':');
    char character = 0;
    while (read(descriptor, &character, 1) == 1 && character != '\n') name.push_back(character);
    return name;
}

// openbox announces itself on the root window once it manages windows.
bool window_manager_running(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    // Asks for one item of type WINDOW; an absent property leaves count at 0.
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &remaining, &data);
    if (data) XFree(data);
    return status == Success && count == 1;
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
    try {
        start_server();
        start_window_manager();
    } catch (...) {
        shut_down();
        throw;
    }
}

VirtualDisplay::~VirtualDisplay() { shut_down(); }

void VirtualDisplay::shut_down() {
    if (connection_) XCloseDisplay(connection_);
    connection_ = nullptr;
    // openbox is ended before the server it manages.
    if (window_manager_ > 0) end_process(window_manager_);
    window_manager_ = -1;
    if (server_ > 0) end_process(server_);
    server_ = -1;
}

// Xvfb picks a free display itself and writes its number to the descriptor once it accepts
// connections.
void VirtualDisplay::start_server() {
    int channel[2];
    if (pipe(channel) != 0) throw std::runtime_error("cannot make a pipe for Xvfb");
    const Command server({"/usr/bin/Xvfb", "-displayfd", std::to_string(channel[1]), "-screen", "0", "1024x768x24",
                          "-nolisten", "tcp"},
                         {});
    server_ = server.start();
    // Our write end is closed so that the read ends at end of file if Xvfb dies before writing.
    close(channel[1]);
    name_ = read_display_name(channel[0]);
    close(channel[0]);
    // A line "7" becomes ":7"; a bare ":" means nothing was written.
    if (name_.size() < 2) throw std::runtime_error("Xvfb did not start");
    connection_ = XOpenDisplay(name_.c_str());
    if (!connection_) throw std::runtime_error("cannot connect to Xvfb on " + name_);
}

void VirtualDisplay::start_window_manager() {
    const Command window_manager({"/usr/bin/openbox"}, {"DISPLAY=" + name_});
    window_manager_ = window_manager.start();
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!window_manager_running(connection_)) {
        // An exited openbox fails at once rather than after ten seconds, and is not ended again.
        if (has_ended(window_manager_)) window_manager_ = -1;
        if (window_manager_ < 0 || std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("openbox did not start on " + name_);
        std::this_thread::sleep_for(10ms);
    }
}

}  // namespace velmora::bench
