#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <string>

namespace velmora::bench {

// An X server of our own (Xvfb, 1024 x 768 at 24 bits) with openbox managing its windows, so that
// a program maps, is framed and paints as on a desktop. Both end when this object goes.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // The display's name, as DISPLAY takes it: ":N".
    const std::string& name() const { return name_; }
    Display* connection() const { return connection_; }

private:
    void start_server();
    void start_window_manager();
    void shut_down();

    pid_t server_ = -1;
    pid_t window_manager_ = -1;
    std::string name_;
    Display* connection_ = nullptr;
};

}  // namespace velmora::bench
