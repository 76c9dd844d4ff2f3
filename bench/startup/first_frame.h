#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "tools/desktop_session/child_process.h"

namespace velmora::bench {

struct StartUp {
    double milliseconds;            // from spawning the process to its first painted frame
    double processor_milliseconds;  // the processor time its threads had used by then
    double resident_kib;            // VmRSS right after that frame
    double settled_kib = -1;        // VmRSS once the program has settled after it, when waited for
    std::string title = {};         // the window's title at that frame, which says its language
};

// Measures how long a program takes to show its first painted frame on a display, seen from the X
// server: the first frame is complete when the DAMAGE extension has reported drawing over the whole
// of the program's top-level window. The programs are not changed or told anything.
class FirstFrameWatch {
public:
    explicit FirstFrameWatch(Display* display);
    ~FirstFrameWatch();
    FirstFrameWatch(const FirstFrameWatch&) = delete;
    FirstFrameWatch& operator=(const FirstFrameWatch&) = delete;

    // Starts the command, waits for its first frame, reads its memory, ends it, and waits until the
    // display is back as it was, so that runs do not overlap. Throws if no frame comes in `limit`.
    // With a time to settle, the memory is read once more when that time has passed after the frame.
    StartUp measure(const desktop_session::Command& command, std::chrono::milliseconds limit,
                    std::chrono::milliseconds settle = {});

    // Keeps, as PPM files in the directory, each program's window as it stands at its first frame
    // and again a second later, and prints how many pixels differ: a check that the first frame is
    // the finished picture and not a part of it.
    void keep_frames_in(std::string directory) { frame_directory_ = std::move(directory); }

private:
    struct Watched {
        Damage damage;
        long owner;    // the process that made the window: 0 not yet known, -1 none given
        Region drawn;  // drawn since the window was made
    };

    std::optional<Window> wait_for_frame(pid_t pid, std::chrono::steady_clock::time_point deadline);
    std::optional<Window> first_frame_in(const XEvent& event, pid_t pid);
    long owner_of(Window window) const;
    std::string title_of(Window window) const;
    int top_level_windows() const;
    void wait_until_display_is_back(int top_level_count);
    void forget_windows();
    void keep_frames(Window window, const std::string& program);

    Display* display_;
    Window root_;
    int damage_event_base_ = 0;
    std::map<Window, Watched> windows_;
    std::string frame_directory_;
    int runs_ = 0;
};

}  // namespace velmora::bench
