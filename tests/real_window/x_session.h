#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "screen_image.h"
#include "tools/desktop_session/child_process.h"
#include "tools/desktop_session/session.h"
#include "tools/desktop_session/wait_until.h"

namespace velmora::real_window {

using desktop_session::ChildProcess;
using desktop_session::default_deadline;
using desktop_session::describe_wait_status;
using desktop_session::ScreenSize;
using desktop_session::wait_until;

using XId = unsigned long;  // an X window, atom or key symbol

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

// A desktop session of its own (a screen of 1024 x 768 pixels unless told otherwise), and one program
// shown there: its window as the window manager and a person see it, and a person's mouse and
// keyboard through the X test extension. Everything it starts ends with it.
class XSession {
public:
    // Returns once the program's window is mapped, framed and painted, and has settled; throws with
    // what went wrong otherwise.
    // The extra environment ("NAME=value") goes to the program only.
    explicit XSession(const std::string& program, const std::vector<std::string>& extra_environment = {},
                      ScreenSize screen = {});
    // The program started by a command (such as prlimit) that becomes it, keeping its process.
    XSession(const std::vector<std::string>& command, const std::vector<std::string>& extra_environment,
             ScreenSize screen = {});
    // The same in a session made as asked, where whatever must run before the program (a screen
    // reader, say) is started once the session is up.
    using BeforeProgram = std::function<void(desktop_session::Session&)>;
    XSession(const std::vector<std::string>& command, const std::vector<std::string>& extra_environment,
             const desktop_session::Session::Options& options, const BeforeProgram& before_program);
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;
    // Ends the program, and fails the test if it showed a text untranslated (see untranslated_texts).
    ~XSession();

    ChildProcess& program() { return *program_; }
    std::string program_output() const;  // what it wrote to standard output and error
    // The texts the program showed in English in a language that has a translation file: it says so
    // on standard error, one line each, under the category velmora.untranslated.
    std::vector<std::string> untranslated_texts() const;
    // For a test that failed: keeps what the screen shows beside the test executable, named after
    // the test, and prints where, with what the program wrote.
    void show_failure();

    // For another program of the same session, such as a clipboard tool: its environment, and a
    // folder that ends with the session.
    std::vector<std::string> environment() const { return session_.environment(); }
    const std::filesystem::path& scratch_folder() const { return session_.runtime_directory(); }

    Rect screen() const;
    Rect client_area() const;  // where the window's client area lies on the screen
    std::optional<FrameExtents> frame_extents() const;
    std::string property_text(const char* name) const;                // of the program's window
    std::vector<std::string> property_atoms(const char* name) const;  // atom names, of the program's window
    bool has_property(const char* name) const;                        // of any type, on the program's window
    SizeHints normal_hints() const;

    // Where a tooltip shows on the screen, if one does: a window of that type above all others.
    std::optional<Rect> tooltip() const;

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
    void start_program(const std::vector<std::string>& command, const std::vector<std::string>& extra_environment);
    std::optional<XId> find_program_window() const;
    // Waits until the window is mapped, framed, drawn over whole (as the predicate tells) and still.
    void wait_for_settled_window(const std::function<bool(XId)>& drawn_whole);
    std::string describe_screen();
    void sync() const;
    void fake_key(XId key_symbol, bool down) const;

    _XDisplay* connection() const { return session_.connection(); }
    std::filesystem::path program_log() const { return session_.runtime_directory() / "program.log"; }

    // The program ends first, while its session still runs.
    desktop_session::Session session_;
    std::optional<ChildProcess> program_;
    XId window_ = 0;
};

}  // namespace velmora::real_window
