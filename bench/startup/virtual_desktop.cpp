/*
 * Brings up a private desktop session in four steps, each needing the ones before: a temporary
 * runtime directory, a session bus told of that directory, an Xvfb server, and openbox started
 * with the environment the first three yield. The bus and the server each report that they are
 * ready by writing one line to a pipe whose write end's number they are given, so the constructor
 * waits on that line rather than sleeping. The connection opened to the server is kept, for the
 * openbox poll and for callers. If any step throws, shut_down ends whatever has started, as the
 * destructor does later.
 */
#include "virtual_desktop.h"

#include <X11/Xatom.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "process.h"

namespace velmora::bench {

namespace {

using namespace std::chrono_literals;

// A pipe on which a starting server writes one line once it is ready. The server is given the
// descriptor's number; the line is read once the server runs.
class Announcement {
public:
    Announcement() {
        if (pipe(ends_) != 0) throw std::runtime_error("cannot make a pipe");
    }
    ~Announcement() {
        for (const int end : ends_)
            if (end >= 0) close(end);
    }
    Announcement(const Announcement&) = delete;
    Announcement& operator=(const Announcement&) = delete;

    // The write end's number as a command line takes it, such as --print-address=5; it must be
    // taken before read_line closes that end.
    std::string descriptor() const { return std::to_string(ends_[1]); }

    std::string read_line() {
        // Our own copy of the write end is closed first: while it stays open the pipe never
        // reaches end of file, and a server that died without writing would leave read waiting for
        // ever.
        close(ends_[1]);
        ends_[1] = -1;
        std::string line;
        char character = 0;
        while (read(ends_[0], &character, 1) == 1 && character != '\n') line.push_back(character);
        return line;
    }

private:
    // -1 marks an end already closed, so the destructor closes each end at most once.
    int ends_[2] = {-1, -1};
};

// openbox announces itself on the root window once it manages windows.
bool window_manager_running(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    // Asks for one item of type WINDOW; a property that is absent or of another type leaves count
    // at 0.
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &remaining, &data);
    if (data) XFree(data);
    return status == Success && count == 1;
}

}  // namespace

VirtualDesktop::VirtualDesktop() {
    try {
        // The bus needs the runtime directory, and openbox needs the bus address and display name
        // that environment() hands it, so the order is fixed.
        make_runtime_directory();
        start_session_bus();
        start_server();
        start_window_manager();
    } catch (...) {
        // Members not yet started still hold -1, nullptr or an empty path, so only what actually
        // started is ended.
        shut_down();
        throw;
    }
}

VirtualDesktop::~VirtualDesktop() { shut_down(); }

std::vector<std::string> VirtualDesktop::environment() const {
    return {"DISPLAY=" + display_name_, "DBUS_SESSION_BUS_ADDRESS=" + session_bus_address_,
            "XDG_RUNTIME_DIR=" + runtime_directory_};
}

void VirtualDesktop::make_runtime_directory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a runtime directory");
    runtime_directory_ = pattern;
}

// Without a session bus, each Qt program would fork to try to launch one.
void VirtualDesktop::start_session_bus() {
    Announcement address;
    session_bus_ = Command({"/usr/bin/dbus-daemon", "--session", "--nofork", "--nopidfile",
                            "--print-address=" + address.descriptor()},
                           {"XDG_RUNTIME_DIR=" + runtime_directory_})
                       .start();
    // Waits until the daemon prints its address or exits.
    session_bus_address_ = address.read_line();
    if (session_bus_address_.empty()) throw std::runtime_error("the session bus did not start");
}

// Xvfb picks a free display itself and writes its number once it accepts connections.
void VirtualDesktop::start_server() {
    Announcement number;
    server_ =
        Command({"/usr/bin/Xvfb", "-displayfd", number.descriptor(), "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
                {})
            .start();
    display_name_ = number.read_line();
    if (display_name_.empty()) throw std::runtime_error("Xvfb did not start");
    // Xvfb writes only the number, such as 7, so this makes it ":7".
    display_name_.insert(display_name_.begin(), ':');
    connection_ = XOpenDisplay(display_name_.c_str());
    if (!connection_) throw std::runtime_error("cannot connect to Xvfb on " + display_name_);
}

void VirtualDesktop::start_window_manager() {
    window_manager_ = Command({"/usr/bin/openbox"}, environment()).start();
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!window_manager_running(connection_)) {
        // An openbox that has exited is marked -1, so the loop throws at once instead of waiting
        // out the ten seconds, and shut_down does not end it again.
        if (has_ended(window_manager_)) window_manager_ = -1;
        if (window_manager_ < 0 || std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("openbox did not start on " + display_name_);
        // Polling every 10 ms against a 10 s deadline makes about a thousand checks at most.
        std::this_thread::sleep_for(10ms);
    }
}

void VirtualDesktop::shut_down() {
    // The connection is closed before the server it talks to is ended.
    if (connection_) XCloseDisplay(connection_);
    connection_ = nullptr;
    for (pid_t* process : {&window_manager_, &server_, &session_bus_}) {
        if (*process > 0) end_process(*process);
        *process = -1;
    }
    if (!runtime_directory_.empty()) {
        // Errors are swallowed because this also runs in the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(runtime_directory_, ignored);
        runtime_directory_.clear();
    }
}

}  // namespace velmora::bench
