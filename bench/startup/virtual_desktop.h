#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace velmora::bench {

// A desktop session of our own, as a program finds one on a Linux desktop: an X server (Xvfb,
// 1024 x 768 at 24 bits) with openbox managing its windows, a session bus, and a private runtime
// directory. All of it ends when this object goes.
class VirtualDesktop {
public:
    VirtualDesktop();
    ~VirtualDesktop();
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;

    // The display's name, as DISPLAY takes it: ":N".
    const std::string& display_name() const { return display_name_; }
    Display* connection() const { return connection_; }

    // What a program started in the session finds in its environment: DISPLAY,
    // DBUS_SESSION_BUS_ADDRESS and XDG_RUNTIME_DIR.
    std::vector<std::string> environment() const;

    // The session's runtime directory, removed with everything in it when the session ends.
    std::filesystem::path runtime_directory() const { return runtime_directory_; }

private:
    void make_runtime_directory();
    void start_session_bus();
    void start_server();
    void start_window_manager();
    void shut_down();

    std::string runtime_directory_;
    pid_t session_bus_ = -1;
    std::string session_bus_address_;
    pid_t server_ = -1;
    pid_t window_manager_ = -1;
    std::string display_name_;
    Display* connection_ = nullptr;
};

}  // namespace velmora::bench
