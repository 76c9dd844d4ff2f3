/*
 * Builds the environment for programs started in the session: this process's variables are copied
 * except a fixed list of display, runtime directory, Qt and locale names and except any name the
 * settings give, then the settings are added after them and LANG defaults to C.UTF-8.
 */
#include "environment.h"

#include <algorithm>
#include <array>
#include <string_view>

// POSIX's null-terminated array of this process's NAME=value entries.
extern char** environ;

namespace velmora::desktop_session {

namespace {

// The display and scale the session makes for itself, and the user's language: a session speaks
// English unless told otherwise, whatever language the machine running it speaks.
constexpr std::array<std::string_view, 16> foreign_variables{"DISPLAY",
                                                             "WAYLAND_DISPLAY",
                                                             "XAUTHORITY",
                                                             "XDG_RUNTIME_DIR",
                                                             "QT_QPA_PLATFORM",
                                                             "QT_SCALE_FACTOR",
                                                             "QT_SCREEN_SCALE_FACTORS",
                                                             "QT_FONT_DPI",
                                                             "QT_AUTO_SCREEN_SCALE_FACTOR",
                                                             "QT_ENABLE_HIGHDPI_SCALING",
                                                             "QT_STYLE_OVERRIDE",
                                                             "LANGUAGE",
                                                             "LC_ALL",
                                                             "LC_MESSAGES",
                                                             "LC_NUMERIC",
                                                             "LANG"};

// An entry with no '=' is a name in whole, since find gives npos and substr then takes everything.
std::string_view variable_name(std::string_view entry) { return entry.substr(0, entry.find('=')); }

}  // namespace

std::vector<std::string> clean_environment(const std::vector<std::string>& settings) {
    // Compares names only, so "LANG=fr_FR.UTF-8" in the settings replaces any inherited LANG
    // whatever its value.
    const auto set_here = [&](std::string_view name) {
        return std::ranges::any_of(settings,
                                   [&](const std::string& setting) { return variable_name(setting) == name; });
    };
    std::vector<std::string> kept;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view name = variable_name(*entry);
        if (std::ranges::find(foreign_variables, name) == foreign_variables.end() && !set_here(name))
            kept.emplace_back(*entry);
    }
    // Settings follow the inherited entries in the order given; a name repeated in the settings
    // stays repeated.
    kept.insert(kept.end(), settings.begin(), settings.end());
    // LANG is never inherited, so without a LANG setting it is added last, e.g. settings
    // {"DISPLAY=:1"} end with "DISPLAY=:1", "LANG=C.UTF-8".
    if (!set_here("LANG")) kept.emplace_back("LANG=C.UTF-8");
    return kept;
}

}  // namespace velmora::desktop_session
