#pragma once

#include <string>
#include <string_view>

#include "runtime/interface/reason.h"

namespace velmora::runtime {

class Language;

// The one writer of the program's own lines to its terminal: each begun with the command's name, as
// a command-line program's messages begin, in the language the program speaks. A right-to-left
// language's line begins with its mark, since a terminal takes the line's direction from its first
// letter, which would otherwise be the command's Latin name.

// Who speaks and in which language, set as the program starts: until then, "velmora" in English.
void speak_as(std::string_view command);
void speak_in(const Language& language);
const Language& spoken_language();

// A reason in the language the program speaks.
std::string said(const Reason& reason);

// The line for a message as written, made now: an ending that finds no memory left writes a line
// made before.
std::string line_for(std::string_view message, const Language& language = spoken_language());

// Writes the line for a message; the program goes on.
void write_line(std::string_view message, const Language& language = spoken_language());

// Writes the line and ends the program with status 1. Several threads may come to an end at once (a
// connection to a compositor breaks for the main thread and the display's reader alike): the first
// speaks for the program, and any other waits for the end that brings, so that the user reads one
// line.
[[noreturn]] void end_with(std::string_view message);
[[noreturn]] void end_with(const Reason& reason);

// A window that cannot be shown, and why.
[[noreturn]] void cannot_show_window(std::string_view why);

}  // namespace velmora::runtime
