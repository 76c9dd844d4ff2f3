#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "screen_image.h"

// Xlib stays out of this header: its macros (None, Bool, Status, ...) clash with test code.
struct _XDisplay;

namespace velmora::real_window {

using XId = unsigned long;  // an X window, atom or key symbol

// Generous: the machine is small and shared, and a slow start is not a fault these tests look for.
inline constexpr std::chrono::milliseconds default_deadline = std::chrono::seconds(30);

// Polls until the condition holds or the deadline passes; says whether it held.
template <class Condition>
bool wait_until(Condition condition, std::chrono::milliseconds deadline = default_deadline) {
    const auto until = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return true;
}

struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

struct SizeHints {
    std::optional<std::array<int, 2>> minimum;  // width, height
    std::optional<std::array<int, 2>> maximum;
};

struct ScreenSize {
    int width = 1024;
    int height = 768;
};

// A virtual screen of its own, 1024 x 768 pixels unless asked otherwise, with a window manager on it, and one program
// shown there: its window as the window manager and a person see it, and a person's mouse and
// keyboard through the X test extension. Everything it starts ends with it.
class XSession {
public:
    // Returns once the program's window is mapped, framed and painted, and has settled; throws with
    // what went wrong otherwise.
    // The extra environment ("NAME=value") goes to the program only.
    explicit XSession(const std::string& program, std::vector<std::string> extra_environment = {},
                      ScreenSize screen_size = {});
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;
    ~XSession() = default;

    ChildProcess& program() { return *program_; }
    std::string program_output() const;  // what it wrote to standard output and error

    Rect screen() const;
    Rect client_area() const;  // where the window's client area lies on the screen
    std::optional<FrameExtents> frame_extents() const;
    std::string property_text(const char* name) const;                // of the program's window
    std::vector<std::string> property_atoms(const char* name) const;  // atom names, of the program's window
    SizeHints normal_hints() const;

    Image screenshot() const;         // the whole screen
    Image client_screenshot() const;  // the part of the client area that shows on the screen

    void move_pointer(Point in_client) const;
    void press_button(unsigned button) const;
    void release_button(unsigned button) const;
    void click(Point in_client, unsigned button = 1) const;
    void press_key(XId key_symbol) const;
    void release_key(XId key_symbol) const;
    // Presses the key while holding the modifiers, then lets all go.
    void tap_key(XId key_symbol, std::initializer_list<XId> modifiers = {}) const;

    // A message about the program's window to the window manager, as a pager or task bar sends it.
    void send_to_window_manager(const char* message, std::array<long, 4> data) const;
    XId atom(const char* name) const;

private:
    struct DisplayCloser {
        void operator()(_XDisplay* display) const;
    };
    struct PrivateDirectory {
        std::filesystem::path path;
        PrivateDirectory();
        PrivateDirectory(const PrivateDirectory&) = delete;
        PrivateDirectory& operator=(const PrivateDirectory&) = delete;
        ~PrivateDirectory();
    };

    void start_display(ScreenSize size);
    void start_window_manager();
    void start_program(const std::string& program, std::vector<std::string> extra_environment);
    std::optional<XId> find_program_window() const;
    void wait_for_settled_window();
    std::string describe_screen();
    void sync() const;
    void fake_key(XId key_symbol, bool down) const;

    // Members end in reverse order, also when the constructor fails half-way: the program and the
    // window manager first, while their server still runs, then the connection, then the server.
    PrivateDirectory directory_;  // the program's runtime directory, and the logs
    std::optional<ChildProcess> server_;
    std::unique_ptr<_XDisplay, DisplayCloser> display_;
    std::string display_name_;
    std::optional<ChildProcess> window_manager_;
    std::optional<ChildProcess> program_;
    XId window_ = 0;
};

}  // namespace velmora::real_window
