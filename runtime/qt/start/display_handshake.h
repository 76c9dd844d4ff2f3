#pragma once

#include <chrono>
#include <string>

namespace velmora::runtime {

// How a display server met the program's opening words.
enum class Handshake {
    answered,     // it answered, in its own protocol
    silent,       // it took the connection and said nothing within the time allowed
    unreachable,  // nothing takes connections there
    not_wayland,  // it answered with something that is not Wayland's
};

// Says to the Wayland display at the socket what every client says first (a request for a
// callback once the compositor has read it) and waits for the answer, no longer than `limit`.
Handshake meet_wayland_display(const std::string& socket, std::chrono::milliseconds limit);

// Opens an X connection on the display named as DISPLAY names it, on this machine (":0", ":1.0",
// "unix:2") or over TCP ("host:0", "192.0.2.7:1.0", "[::1]:2"), and waits for the server's first
// reply, no longer than `limit` for connecting and replying together. Names of other kinds are left
// to Qt and count as answered.
Handshake meet_x_display(const std::string& display, std::chrono::milliseconds limit);

}  // namespace velmora::runtime
