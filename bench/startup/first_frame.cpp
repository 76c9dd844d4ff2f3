/*
 * Times a program's start-up from outside it, as the X server sees it. `measure` spawns the child,
 * and `wait_for_frame` drains X events into `first_frame_in`. That function puts a DAMAGE watch on
 * each new top-level window and adds the reported rectangles to a region until they cover the
 * whole window of the child's process. The `windows_` map holds each watch's damage handle and
 * region; `forget_windows` frees them before each run and on destruction. After the frame,
 * processor time and memory are read from /proc, frames may be kept, the child is stopped, and the
 * run ends once the top-level window count is back.
 */
#include "first_frame.h"

#include <X11/Xatom.h>
#include <poll.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tools/desktop_session/x_property.h"

namespace velmora::bench {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Windows come and go under us; a request on one that has just gone is no fault of the watch.
int ignore_x_error(Display*, XErrorEvent*) { return 0; }

// Three bytes per pixel, row by row, so `rgb` has width × height × 3 entries; a failed grab leaves
// 0 × 0 and no bytes.
struct Pixels {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
};

// Reads the whole window at its current size, and gives empty `Pixels` if its attributes or image
// cannot be had.
Pixels grab(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes)) return {};
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) return {};
    Pixels pixels{attributes.width, attributes.height, {}};
    pixels.rgb.reserve(static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 3);
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // Each channel is masked and shifted down by 16, 8 or 0 bits into one byte.
            pixels.rgb.push_back(static_cast<unsigned char>((pixel & image->red_mask) >> 16));
            pixels.rgb.push_back(static_cast<unsigned char>((pixel & image->green_mask) >> 8));
            pixels.rgb.push_back(static_cast<unsigned char>(pixel & image->blue_mask));
        }
    XDestroyImage(image);
    return pixels;
}

// Binary PPM: a P6 header with width, height and maximum value 255, then the RGB bytes as they
// are.
void write_ppm(const Pixels& pixels, const std::filesystem::path& path) {
    std::ofstream file(path, std::ios::binary);
    file << "P6\n" << pixels.width << ' ' << pixels.height << "\n255\n";
    file.write(reinterpret_cast<const char*>(pixels.rgb.data()), static_cast<std::streamsize>(pixels.rgb.size()));
}

// -1 when the sizes differ; otherwise the number of pixels in which any of the three bytes
// differs.
long differing_pixels(const Pixels& first, const Pixels& second) {
    if (first.width != second.width || first.height != second.height) return -1;
    long count = 0;
    for (std::size_t i = 0; i < first.rgb.size(); i += 3)
        if (first.rgb[i] != second.rgb[i] || first.rgb[i + 1] != second.rgb[i + 1] ||
            first.rgb[i + 2] != second.rgb[i + 2])
            ++count;
    return count;
}

// The processor time that the process's threads have run so far, in milliseconds, from the
// scheduler's nanosecond account (/proc/<pid>/task/*/schedstat), or -1 if it cannot be read.
double processor_milliseconds(pid_t pid) {
    std::error_code error;
    std::filesystem::directory_iterator tasks("/proc/" + std::to_string(pid) + "/task", error);
    if (error) return -1;
    long long nanoseconds = 0;
    for (const auto& task : tasks) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long running = 0;
        if (schedstat >> running) nanoseconds += running;
    }
    return static_cast<double>(nanoseconds) / 1e6;
}

// The process's resident memory in KiB (VmRSS in /proc/<pid>/status), or -1 if it cannot be read.
long resident_kib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    // Reads key by key. After any key other than VmRSS: the rest of its line, up to 4096
    // characters, is skipped.
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = -1;
            status >> kib;
            return kib;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

}  // namespace

// `damage_event_base_` is kept because DAMAGE notify events arrive numbered from it, and
// `first_frame_in` compares against it.
FirstFrameWatch::FirstFrameWatch(Display* display) : display_(display), root_(DefaultRootWindow(display)) {
    int error_base = 0;
    if (!XDamageQueryExtension(display_, &damage_event_base_, &error_base))
        throw std::runtime_error("the X server has no DAMAGE extension");
    int major = 1, minor = 1;
    // Asks for DAMAGE version 1.1. The server replies with the version it will use.
    XDamageQueryVersion(display_, &major, &minor);
    // The handler holds for every request on any display of this process, not just this watch's.
    XSetErrorHandler(ignore_x_error);
    // Every top-level window is reported as it is made, before it can be mapped and drawn on.
    XSelectInput(display_, root_, SubstructureNotifyMask);
    XSync(display_, False);
}

FirstFrameWatch::~FirstFrameWatch() { forget_windows(); }

StartUp FirstFrameWatch::measure(const desktop_session::Command& command, std::chrono::milliseconds limit,
                                 std::chrono::milliseconds settle) {
    // Drops the watches left from the previous run, so its windows cannot be taken for this
    // program's.
    forget_windows();
    // Counted before the spawn, so that `wait_until_display_is_back` knows when the child's
    // windows are gone again.
    const int top_level_count = top_level_windows();
    // Discarding queued events keeps a creation or damage left over from an earlier run out of
    // this one.
    XSync(display_, True);

    // The clock starts before the spawn, so the cost of starting the process is in the time.
    const auto started = Clock::now();
    desktop_session::ChildProcess program(command);
    const pid_t pid = program.pid();
    const auto window = wait_for_frame(pid, started + limit);
    const auto painted = Clock::now();
    // Read right at the frame, before anything else runs. Without a frame these stay -1, and the
    // run throws below.
    const double processor = window ? processor_milliseconds(pid) : -1;
    const long resident = window ? resident_kib(pid) : -1;
    long settled = -1;
    if (window && settle > 0ms) {
        // Sleeps until `settle` after the frame, not after this line. For example, with 500 ms to
        // settle, a frame at 180 ms is read again at 680 ms from the start.
        std::this_thread::sleep_until(painted + settle);
        settled = resident_kib(pid);
    }

    // Read before the child is stopped, while its window still exists.
    const std::string title = window ? title_of(*window) : std::string();
    if (window && !frame_directory_.empty()) keep_frames(*window, command.program());
    program.stop();
    wait_until_display_is_back(top_level_count);
    // Counts failed runs too; the count names the kept frame files.
    ++runs_;
    // Thrown only after the child is stopped and the display is back, so a failed run leaves
    // nothing behind for the next.
    if (!window) throw std::runtime_error(command.program() + " showed no frame");
    return {std::chrono::duration<double, std::milli>(painted - started).count(), processor,
            static_cast<double>(resident), static_cast<double>(settled), title};
}

std::optional<Window> FirstFrameWatch::wait_for_frame(pid_t pid, Clock::time_point deadline) {
    XEvent event;
    for (;;) {
        // Every pending event is handled before the deadline is checked, so a frame already queued
        // at the deadline still counts.
        while (XPending(display_)) {
            XNextEvent(display_, &event);
            if (const auto window = first_frame_in(event, pid)) return window;
        }
        if (Clock::now() > deadline) return std::nullopt;
        // Waits at most 5 ms for the connection to become readable, so the deadline is looked at
        // about every 5 ms.
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        poll(&connection, 1, 5);
    }
}

// A window made on the root is watched from its making; the first frame is complete once the
// program's window has been drawn over its whole area.
std::optional<Window> FirstFrameWatch::first_frame_in(const XEvent& event, pid_t pid) {
    if (event.type == CreateNotify) {
        const XCreateWindowEvent& made = event.xcreatewindow;
        // Only direct children of the root are watched, and override-redirect windows such as
        // menus are left out.
        if (made.parent != root_ || made.override_redirect) return std::nullopt;
        // The owner starts unknown and the drawn region empty. The flush sends the damage creation
        // at once, so drawing that follows soon after is reported.
        windows_[made.window] = {XDamageCreate(display_, made.window, XDamageReportRawRectangles), 0, XCreateRegion()};
        XFlush(display_);
        return std::nullopt;
    }
    if (event.type != damage_event_base_ + XDamageNotify) return std::nullopt;
    const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
    const auto found = windows_.find(damage.drawable);
    if (found == windows_.end()) return std::nullopt;
    Watched& watched = found->second;
    // The owner is read at the first damage and then kept. A window giving no PID gets -1 and
    // never matches.
    if (watched.owner == 0) watched.owner = owner_of(damage.drawable);
    if (watched.owner != pid) return std::nullopt;
    XRectangle area = damage.area;
    // Rectangles add up across reports. A 489 × 200 rectangle at the top and then a 489 × 143 one
    // below it together cover a 489 × 343 window.
    XUnionRectWithRegion(&area, watched.drawn, watched.drawn);
    // Only full containment counts; a region that partly covers the window keeps the watch
    // waiting.
    if (XRectInRegion(watched.drawn, 0, 0, damage.geometry.width, damage.geometry.height) != RectangleIn)
        return std::nullopt;
    return damage.drawable;
}

// The process that made a window, as the window says in _NET_WM_PID, or -1.
long FirstFrameWatch::owner_of(Window window) const {
    const auto owner =
        desktop_session::property_longs(display_, window, XInternAtom(display_, "_NET_WM_PID", False), XA_CARDINAL);
    // Anything other than exactly one value, including a missing property, gives -1.
    return owner.size() == 1 ? owner.front() : -1;
}

// The title as the window gives it to the window manager, in UTF-8 (_NET_WM_NAME).
std::string FirstFrameWatch::title_of(Window window) const {
    const auto title = desktop_session::read_property(display_, window, XInternAtom(display_, "_NET_WM_NAME", False),
                                                      XInternAtom(display_, "UTF8_STRING", False));
    return {title.bytes.begin(), title.bytes.end()};
}

int FirstFrameWatch::top_level_windows() const {
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    // Counts every child of the root, including window manager frames and windows not watched.
    XQueryTree(display_, root_, &root, &parent, &children, &count);
    if (children) XFree(children);
    return static_cast<int>(count);
}

// The server destroys an ended program's windows and openbox then drops their frames; the next run
// starts only when they are gone.
void FirstFrameWatch::wait_until_display_is_back(int top_level_count) {
    // Checks every millisecond for at most three seconds, and returns even if the count is still
    // higher.
    const auto deadline = Clock::now() + 3s;
    while (top_level_windows() > top_level_count && Clock::now() < deadline) std::this_thread::sleep_for(1ms);
    // Discards the destroy and damage events of the ended program.
    XSync(display_, True);
}

void FirstFrameWatch::forget_windows() {
    for (auto& [window, watched] : windows_) {
        // Each watched window's damage handle and region are freed, then the map is emptied so it
        // holds no freed handles.
        XDamageDestroy(display_, watched.damage);
        XDestroyRegion(watched.drawn);
    }
    windows_.clear();
    XSync(display_, False);
}

void FirstFrameWatch::keep_frames(Window window, const std::string& program) {
    const Pixels first = grab(display_, window);
    // The second picture is taken a second after the first, for the pixel comparison.
    std::this_thread::sleep_for(1s);
    const Pixels settled = grab(display_, window);
    const std::filesystem::path directory(frame_directory_);
    std::filesystem::create_directories(directory);
    // The program's file name and run number, for example "velmora-3".
    const std::string stem = std::filesystem::path(program).filename().string() + "-" + std::to_string(runs_);
    write_ppm(first, directory / (stem + "-first.ppm"));
    write_ppm(settled, directory / (stem + "-settled.ppm"));
    std::printf("  %s: %d x %d, %ld pixels differ between the first frame and a second later\n", stem.c_str(),
                first.width, first.height, differing_pixels(first, settled));
}

}  // namespace velmora::bench
