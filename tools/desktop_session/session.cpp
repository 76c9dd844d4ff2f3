#include "session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "environment.h"
#include "read_file.h"
#include "wait_until.h"
#include "x_property.h"

namespace velmora::desktop_session {

namespace {

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

// A pipe down which a starting server writes one line once it takes clients. The server is given
// the number of the pipe's write end.
class Announcement {
public:
    Announcement() {
        if (::pipe2(ends_, O_CLOEXEC) != 0) fail("cannot make a pipe");
    }
    Announcement(const Announcement&) = delete;
    Announcement& operator=(const Announcement&) = delete;
    ~Announcement() {
        for (const int end : ends_)
            if (end >= 0) ::close(end);
    }

    int write_end() const { return ends_[1]; }

    // The line, or nothing if the server ends or stays silent.
    std::optional<std::string> read_line() {
        ::close(ends_[1]);
        ends_[1] = -1;  // so that the server's end closing is seen as the end of the text
        std::string text;
        pollfd waiting{.fd = ends_[0], .events = POLLIN, .revents = 0};
        const auto until = std::chrono::steady_clock::now() + default_deadline;
        while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) {
            if (::poll(&waiting, 1, 100) <= 0) continue;
            char buffer[256];
            const ssize_t count = ::read(ends_[0], buffer, sizeof buffer);
            if (count <= 0) break;
            text.append(buffer, static_cast<std::size_t>(count));
        }
        if (text.find('\n') == std::string::npos) return std::nullopt;
        return text.substr(0, text.find('\n'));
    }

private:
    int ends_[2] = {-1, -1};
};

}  // namespace

void Session::DisplayCloser::operator()(_XDisplay* display) const { XCloseDisplay(display); }

Session::Session(const Options& options) {
    if (options.session_bus) start_session_bus();
    start_server(options.screen, options.over_tcp);
    if (options.window_manager) start_window_manager();
}

std::vector<std::string> Session::environment(const std::vector<std::string>& settings) const {
    std::vector<std::string> session_settings = settings;
    session_settings.push_back("DISPLAY=" + display_name_);
    session_settings.push_back("XDG_RUNTIME_DIR=" + runtime_directory().string());
    if (session_bus_) session_settings.push_back("DBUS_SESSION_BUS_ADDRESS=" + session_bus_address_);
    return clean_environment(session_settings);
}

// Without a session bus, each Qt program would fork to try to launch one.
void Session::start_session_bus() {
    Announcement address;
    session_bus_.emplace(Command({"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                  "--print-address=" + std::to_string(address.write_end())},
                                 clean_environment({"XDG_RUNTIME_DIR=" + runtime_directory().string()})),
                         ChildProcess::Descriptors{.output_file = runtime_directory() / "dbus.log",
                                                   .inherited_fd = address.write_end()});
    session_bus_address_ = address.read_line().value_or("");
    if (session_bus_address_.empty()) fail("the session bus did not start:\n" + log_of("dbus.log"));
}

// The server picks a free display itself and writes its number once it takes clients.
void Session::start_server(ScreenSize screen, bool over_tcp) {
    Announcement number;
    const std::string geometry = std::to_string(screen.width) + "x" + std::to_string(screen.height) + "x" +
                                 std::to_string(screen.bits_per_pixel);
    server_.emplace(
        Command({"Xvfb", "-displayfd", std::to_string(number.write_end()), "-screen", "0", geometry,
                 over_tcp ? "-listen" : "-nolisten", "tcp"},
                clean_environment()),
        ChildProcess::Descriptors{.output_file = runtime_directory() / "xvfb.log", .inherited_fd = number.write_end()});
    const auto line = number.read_line();
    if (!line) fail("Xvfb did not report a display number:\n" + log_of("xvfb.log"));
    // Put together in place: g++ 12 warns falsely of overlapping copies when a short literal and a
    // string are joined in a fortified build.
    display_name_.assign(*line);
    display_name_.insert(0, over_tcp ? "127.0.0.1:" : ":");
    connection_.reset(XOpenDisplay(display_name_.c_str()));
    if (!connection_) fail("cannot connect to Xvfb on " + display_name_);
}

// openbox names itself on the root window a moment before it takes windows in hand, and a window
// that asks to be shown in between is never shown. Windows already on the screen when it starts are
// taken in at the end of its start. So a window of the session's own goes up first, and the session
// is ready once openbox has taken that one in, and let it go again.
void Session::start_window_manager() {
    Display* display = connection_.get();
    const Window probe = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 16, 16, 0, 0, 0);
    XMapWindow(display, probe);
    XSync(display, False);

    std::vector<std::string> arguments{"openbox", "--sm-disable"};
    // Its stock configuration, whatever the user running it has set up.
    if (std::filesystem::exists("/etc/xdg/openbox/rc.xml"))
        arguments.insert(arguments.end(), {"--config-file", "/etc/xdg/openbox/rc.xml"});
    window_manager_.emplace(Command(arguments, environment()),
                            ChildProcess::Descriptors{.output_file = runtime_directory() / "openbox.log"});

    const auto managed = [&] {
        const auto clients = property_longs(display, DefaultRootWindow(display),
                                            XInternAtom(display, "_NET_CLIENT_LIST", False), XA_WINDOW);
        return std::ranges::find(clients, static_cast<long>(probe)) != clients.end();
    };
    const bool taken_in = wait_until([&] { return managed() || !window_manager_->running(); });
    XDestroyWindow(display, probe);
    XSync(display, False);
    if (!taken_in || !window_manager_->running()) fail("openbox did not start:\n" + log_of("openbox.log"));
    if (!wait_until([&] { return !managed(); })) fail("openbox did not let go of a closed window");
}

std::string Session::log_of(const char* name) const { return read_file(runtime_directory() / name); }

}  // namespace velmora::desktop_session
