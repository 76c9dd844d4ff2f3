#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "scratch_folder.h"

// Xlib stays out of this header: its macros (None, Bool, Status, ...) clash with the code that uses it.
struct _XDisplay;  // NOLINT(bugprone-reserved-identifier): Xlib names a connection so

namespace velmora::desktop_session {

struct ScreenSize {
    int width = 1024;
    int height = 768;
    int bits_per_pixel = 24;
};

// A desktop session of its own, as a program finds one on a Linux desktop: an X server (Xvfb, at 24
// bits unless told otherwise) with openbox managing its windows, a private runtime directory that
// also keeps the servers' logs, and a session bus when asked for. All of it ends when this object
// goes. A bare X server, without a window manager, is the desktop of a kiosk or a remote session.
class Session {
public:
    struct Options {
        ScreenSize screen = {};
        bool session_bus = false;
        bool window_manager = true;
        // The server also listens on TCP, and the session's programs reach it there, as a remote
        // display is reached: DISPLAY names it by address ("127.0.0.1:N").
        bool over_tcp = false;
    };

    // Returns once openbox shows the windows it is given (or, without it, once the server takes
    // clients); throws with what went wrong otherwise.
    explicit Session(const Options& options);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() = default;

    // The display's name, as DISPLAY takes it: ":N", or "127.0.0.1:N" over TCP.
    const std::string& display_name() const noexcept { return display_name_; }
    _XDisplay* connection() const noexcept { return connection_.get(); }
    const std::filesystem::path& runtime_directory() const noexcept { return runtime_directory_.path(); }
    bool window_manager_running() { return window_manager_ && window_manager_->running(); }

    // The environment of a program started in the session: this process's own, cleaned of what would
    // lead it elsewhere, with the settings ("NAME=value"), and the session's DISPLAY, XDG_RUNTIME_DIR
    // and, with a session bus, DBUS_SESSION_BUS_ADDRESS.
    std::vector<std::string> environment(const std::vector<std::string>& settings = {}) const;

private:
    struct DisplayCloser {
        void operator()(_XDisplay* display) const;
    };

    void start_session_bus();
    void start_server(ScreenSize screen, bool over_tcp);
    void start_window_manager();
    std::string log_of(const char* name) const;

    // Members end in reverse order, also when the constructor fails half-way: the window manager
    // first, while its server still runs, then the connection, the server, the bus, the directory.
    ScratchFolder runtime_directory_{"velmora-session"};
    std::optional<ChildProcess> session_bus_;
    std::string session_bus_address_;
    std::optional<ChildProcess> server_;
    std::unique_ptr<_XDisplay, DisplayCloser> connection_;
    std::string display_name_;
    std::optional<ChildProcess> window_manager_;
};

}  // namespace velmora::desktop_session
