#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora::runtime {

class Language;

// Makes a failure to open a display end the program with a line that says what is missing in the
// language given, begun with the program's command name, and exit status 1, in place of Qt's abort; where the program
// cannot tell what is missing, the line gives Qt's own reason. It holds from construction to
// destruction; what Qt says meanwhile is passed on once the display is open.
class DisplayFailureGuard {
public:
    DisplayFailureGuard(std::string_view command, const Language& language);
    ~DisplayFailureGuard();

    // Before Qt starts: ends the program in the same way where it may not open the files, the
    // display's connection and the pipes among them, that it needs to run.
    void require_file_descriptors() const;
    // Before Qt starts: the same where it may not start the threads Qt needs, or map the libraries
    // and pictures it needs to show its window.
    void require_threads() const;
    void require_address_space() const;
    // The arguments that put the window on the platform of the user's session: natively on Wayland
    // wherever the session offers Wayland, also beside X, so that a scaled screen gets the pictures
    // drawn for its density; on X in a session of X alone, or where the Wayland display does not
    // answer as Wayland. A display that does not answer at all ends the program in the same way.
    // A platform the user names in QT_QPA_PLATFORM is left to Qt.
    std::vector<std::string> platform_arguments() const;
    // Once Qt has started: ends the program in the same way where the platform gives it no screen,
    // or one of too few colours to draw in.
    void require_screen_to_draw_on() const;
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
};

// While it lives, an allocation that fails ends the program with a line that says the memory ran
// out in the language given, and exit status 1, in place of an abort: from the start until the window is shown.
class MemoryFailureGuard {
public:
    MemoryFailureGuard(std::string_view command, const Language& language);
    ~MemoryFailureGuard();
    MemoryFailureGuard(const MemoryFailureGuard&) = delete;
    MemoryFailureGuard& operator=(const MemoryFailureGuard&) = delete;
};

// From the start to the end: Qt's messages written on one line each, the name in them cut where it
// runs long, and those that tell a user nothing to act on kept back.
void keep_the_terminal_quiet();

// Without a session bus, the program starts none: it leaves no process and no file behind.
void start_no_session_bus();

}  // namespace velmora::runtime
