/*
 * Keeps the command's name and the spoken language in two file-level variables set at start, and
 * builds every terminal line from them: line_for prefixes the name (and a right-to-left mark where
 * needed), write_line sends it to stderr, and end_with writes once and exits with status 1.
 */
#include "runtime/qt/start/ending.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "runtime/interface/language.h"
#include "runtime/interface/translatable.h"

namespace velmora::runtime {

namespace {

std::string command_name = "velmora";
const Language* spoken = nullptr;

}  // namespace

void speak_as(std::string_view command) { command_name = command; }

void speak_in(const Language& language) { spoken = &language; }

// Until speak_in is called, the spoken language is English.
const Language& spoken_language() { return spoken ? *spoken : Language::english(); }

std::string said(const Reason& reason) { return spoken_language().said(reason); }

std::string line_for(std::string_view message, const Language& language) {
    std::string line = language.right_to_left() ? "\u200F" : "";
    line.append(command_name).append(": ").append(message).append("\n");
    return line;
}

// Written through C's streams: a program that includes no iostream header does not set up C++'s
// standard streams and their locales at start.
void write_line(std::string_view message, const Language& language) {
    std::fputs(line_for(message, language).c_str(), stderr);
}

void end_with(std::string_view message) {
    static std::atomic_flag ending;
    // The first caller sets the flag and writes; any later caller pauses forever, until the first
    // one's _Exit ends the process.
    if (ending.test_and_set())
        while (true) ::pause();
    write_line(message);
    std::_Exit(EXIT_FAILURE);
}

void end_with(const Reason& reason) { end_with(said(reason)); }

void cannot_show_window(std::string_view why) {
    end_with(Reason{QT_TRANSLATE_NOOP("Runtime", "cannot show its window: %1"), {std::string(why)}});
}

}  // namespace velmora::runtime
