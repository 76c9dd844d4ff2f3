#include "runtime/qt/start/display_choice.h"

#include <QGuiApplication>
#include <QScreen>
#include <chrono>

#include "runtime/interface/language.h"
#include "runtime/interface/translatable.h"
#include "runtime/qt/start/display_handshake.h"
#include "runtime/qt/start/ending.h"
#include "runtime/qt/start/environment.h"
#include "runtime/qt/start/qt_messages.h"

namespace velmora::runtime {

namespace {

// Qt draws on true-colour screens only: with fewer bits a pixel its window stays black and every
// paint fails.
constexpr int fewest_bits_a_pixel = 15;

// A display server answers a client's first words within milliseconds, and a loaded machine
// delays it by a fraction of a second: ten seconds is far beyond either, and short enough for a
// user to learn why the window does not come.
constexpr std::chrono::seconds display_answers_within{10};

std::string seconds(std::chrono::seconds limit) { return std::to_string(limit.count()); }

// Where WAYLAND_DISPLAY names a socket, as Wayland's library finds it: a path as it stands, a name
// in the runtime directory. Without WAYLAND_DISPLAY it tries "wayland-0".
std::string wayland_socket() {
    std::string display = variable("WAYLAND_DISPLAY");
    if (display.starts_with('/')) return display;
    const std::string runtime_directory = variable("XDG_RUNTIME_DIR");
    return runtime_directory.empty() ? std::string() : runtime_directory + "/" + display;
}

// Whether Qt may meet the Wayland display: a display that is not there, breaks off or speaks
// another protocol would end Qt's platform with status 1 and nothing said, and a silent one would
// hang it. Where X is offered, any of them sends the window there.
bool wayland_display_answers(bool x_offered) {
    const Handshake met = meet_wayland_display(wayland_socket(), display_answers_within);
    if (met == Handshake::answered || x_offered) return met == Handshake::answered;
    const std::string display = quoted(variable("WAYLAND_DISPLAY"));
    switch (met) {
        case Handshake::silent:
            cannot_show_window(
                said({QT_TRANSLATE_NOOP("Runtime", "the Wayland display %1 does not answer (waited %2 s)."),
                      {display, seconds(display_answers_within)}}));
        case Handshake::not_wayland:
            cannot_show_window(said(
                {QT_TRANSLATE_NOOP("Runtime", "the Wayland display %1 answers, but not as Wayland does."), {display}}));
        default:
            cannot_show_window(
                said({QT_TRANSLATE_NOOP("Runtime", "the Wayland display %1 cannot be opened."), {display}}));
    }
}

// Qt's X platform waits for the server's first reply as long as it takes: a server that never
// gives it would hang the program.
void require_x_display_to_answer() {
    const std::string display = variable("DISPLAY");
    if (meet_x_display(display, display_answers_within) == Handshake::silent)
        cannot_show_window(said({QT_TRANSLATE_NOOP("Runtime", "the X display %1 does not answer (waited %2 s)."),
                                 {quoted(display), seconds(display_answers_within)}}));
}

}  // namespace

// Where X is offered beside Wayland, X is the way back for a machine without Qt's Wayland platform,
// or a Wayland display that does not answer as one.
std::vector<std::string> platform_arguments() {
    if (!variable("QT_QPA_PLATFORM").empty()) return {};
    const bool x_offered = !variable("DISPLAY").empty();
    if (!variable("WAYLAND_DISPLAY").empty() && wayland_display_answers(x_offered))
        return {"-platform", x_offered ? "wayland;xcb" : "wayland"};
    if (!x_offered) return {};
    require_x_display_to_answer();
    return {"-platform", "xcb"};
}

void require_screen_to_draw_on() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const std::string platform = QGuiApplication::platformName().toStdString();
    if (!screen) {
        const auto complaint = first_complaint();
        cannot_show_window(
            complaint ? said({QT_TRANSLATE_NOOP("Runtime", "the platform %1 offers no screen (Qt reports: %2)."),
                              {quoted(platform), *complaint}})
                      : said({QT_TRANSLATE_NOOP("Runtime", "the platform %1 offers no screen."), {quoted(platform)}}));
    }
    if (screen->depth() < fewest_bits_a_pixel)
        cannot_show_window(said({//: %n is the screen's bits a pixel, %1 the fewest the program draws with.
                                 QT_TRANSLATE_N_NOOP("Runtime",
                                                     "the screen has %n bits a pixel, too few colours "
                                                     "to draw in; it needs at least %1."),
                                 {spoken_language().whole_number(fewest_bits_a_pixel)},
                                 screen->depth()}));
}

}  // namespace velmora::runtime
