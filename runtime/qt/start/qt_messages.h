#pragma once

#include <QString>
#include <optional>
#include <string>

namespace velmora::runtime {

// Hears what Qt says while it starts, from construction to destruction, and keeps it back: where Qt
// cannot open a display and would abort, the program ends instead with its line, which says what
// is missing where Qt's words tell it, and otherwise gives Qt's own reason. What Qt said
// meanwhile is passed on once the display is open.
class DisplayFailureGuard {
public:
    DisplayFailureGuard();
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
};

// The first thing Qt complained of while the guard heard it, on one line: the cause, where what it
// said after it are the consequences.
std::optional<std::string> first_complaint();

// Qt's words on a single line, as a message of one line needs them, cut where a name in them runs
// long: a line that fills the terminal is not read.
std::string one_line(QString text);

// Whether these are Qt's last words on a Wayland connection that broke: Qt's Wayland platform then
// ends the program itself, with status 1 and no word of the program's.
bool wayland_connection_ends(const QString& text);

}  // namespace velmora::runtime
