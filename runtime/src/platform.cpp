#include "platform.h"

#include <sys/resource.h>

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/language.h"

namespace velmora::runtime {

namespace {

std::string variable(const char* name) { return qEnvironmentVariable(name).toStdString(); }

// Begins every message, as a command-line program's messages begin.
std::string command_name;

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A message in the user's language, with the values in place of its %1 and %2, all at once, so
// that a value holding a % sign is not taken for a place of its own.
std::string with_values(const QString& message, std::initializer_list<std::string> values) {
    std::vector<QString> given;
    for (const std::string& value : values) given.push_back(QString::fromStdString(value));
    switch (given.size()) {
        case 0: return message.toStdString();
        case 1: return message.arg(given[0]).toStdString();
        default: return message.arg(given[0], given[1]).toStdString();
    }
}

std::string say(const char* english, std::initializer_list<std::string> values = {}) {
    return with_values(QString::fromStdString(Language::user().translated("Runtime", english)), values);
}

// A message that holds a number as %n, in the form the number asks for.
std::string say_counted(const char* english, int count, std::initializer_list<std::string> values = {}) {
    return with_values(QString::fromStdString(Language::user().translated("Runtime", english, count)), values);
}

std::string number(int value) { return Language::user().whole_number(value); }

// A right-to-left language's line begins with its mark: a terminal takes the line's direction from
// its first letter, which would otherwise be the command's Latin name.
[[noreturn]] void refuse(const std::string& reason) {
    const std::string mark = Language::user().right_to_left() ? "\u200F" : "";
    const std::string line = mark + command_name + ": " + reason + "\n";
    std::fputs(line.c_str(), stderr);
    std::_Exit(EXIT_FAILURE);
}

[[noreturn]] void cannot_show_window(const std::string& why) {
    refuse(say(QT_TRANSLATE_NOOP("Runtime", "cannot show its window: %1"), {why}));
}

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

QtMessageHandler previous_handler = nullptr;
std::vector<HeldMessage> held_messages;

// Qt's words on a single line, as a message of one line needs them.
std::string one_line(QString text) {
    return text.replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified().toStdString();
}

// Qt's first complaint is the cause; what it says after it are the consequences. Qt tells some
// causes only as information, such as a platform plugin found that would not load.
std::optional<std::string> first_complaint() {
    const auto complaint =
        std::ranges::find_if(held_messages, [](const HeldMessage& message) { return message.type != QtDebugMsg; });
    if (complaint == held_messages.end()) return std::nullopt;
    return one_line(complaint->text);
}

// Qt's fatal message is its reason, unless it is the one that says only that no platform could be
// started (with advice to reinstall, which is no cure for a missing display or a short resource):
// then the reason is what Qt complained of before it.
std::string qt_reason(const QString& fatal) {
    const QString first_line = fatal.section(QLatin1Char('\n'), 0, 0);
    if (!first_line.contains(QLatin1String("no Qt platform plugin could be initialized"))) return one_line(first_line);
    return first_complaint().value_or(one_line(first_line));
}

// The held message of the category that begins with these words, if Qt said it.
const HeldMessage* qt_said(std::string_view category, QLatin1String beginning) {
    const auto found = std::ranges::find_if(held_messages, [&](const HeldMessage& message) {
        return message.category == category && message.text.startsWith(beginning);
    });
    return found == held_messages.end() ? nullptr : &*found;
}

// Qt names the plugin it looked for in the message's first quotes.
std::string first_quoted(const QString& text) { return text.section(QLatin1Char('"'), 1, 1).toStdString(); }

std::string x_display_message() {
    const std::string display = variable("DISPLAY");
    if (!display.empty())
        return say(QT_TRANSLATE_NOOP("Runtime", "the X display %1 cannot be opened."), {quoted(display)});
    if (variable("WAYLAND_DISPLAY").empty())
        return say(QT_TRANSLATE_NOOP(
            "Runtime", "no display is set; start it in a desktop session, or set DISPLAY or WAYLAND_DISPLAY."));
    return say(QT_TRANSLATE_NOOP("Runtime", "no X display is set (DISPLAY is empty)."));
}

// Without WAYLAND_DISPLAY, Wayland's library tries the display "wayland-0".
std::string wayland_display_message() {
    const std::string display = variable("WAYLAND_DISPLAY");
    if (!display.empty())
        return say(QT_TRANSLATE_NOOP("Runtime", "the Wayland display %1 cannot be opened."), {quoted(display)});
    return say(
        QT_TRANSLATE_NOOP("Runtime", "no Wayland display is set (WAYLAND_DISPLAY is empty), and none answers as %1."),
        {quoted("wayland-0")});
}

// Names what is missing where Qt's words say it; otherwise passes Qt's own reason on.
std::string start_failure(const QString& fatal) {
    if (const HeldMessage* missing = qt_said("qt.qpa.plugin", QLatin1String("Could not find the Qt platform plugin")))
        return say(QT_TRANSLATE_NOOP("Runtime", "Qt's platform plugin %1 is not installed."),
                   {quoted(first_quoted(missing->text))});
    if (qt_said("qt.qpa.xcb", QLatin1String("could not connect to display"))) return x_display_message();
    const bool no_wayland = std::ranges::any_of(held_messages, [](const HeldMessage& message) {
        return message.text.startsWith(QLatin1String("Failed to create wl_display"));
    });
    if (no_wayland) return wayland_display_message();
    return say(QT_TRANSLATE_NOOP("Runtime", "Qt reports: %1"), {qt_reason(fatal)});
}

void hold_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::string_view category = context.category ? context.category : "";
    if (type != QtFatalMsg) {
        held_messages.push_back({type, std::string(category), text});
        return;
    }
    cannot_show_window(start_failure(text));
}

// Qt draws on true-colour screens only: with fewer bits a pixel its window stays black and every
// paint fails.
constexpr int fewest_bits_a_pixel = 15;

// The most descriptors the program holds at once, with room to spare: its own few, the display's
// connection, the event loop's wake-up pipes of each thread Qt starts, the session bus and the
// accessibility bus. Each of them Qt or GLib opens only when it needs it, and GLib ends the program
// by a signal when it cannot.
constexpr rlim_t descriptors_needed = 64;

}  // namespace

// Where X is offered beside Wayland, X is the way back for a machine without Qt's Wayland platform.
std::vector<std::string> platform_arguments() {
    if (!variable("QT_QPA_PLATFORM").empty()) return {};
    if (!variable("WAYLAND_DISPLAY").empty())
        return {"-platform", variable("DISPLAY").empty() ? "wayland" : "wayland;xcb"};
    if (!variable("DISPLAY").empty()) return {"-platform", "xcb"};
    return {};
}

DisplayFailureGuard::DisplayFailureGuard(std::string_view command) {
    command_name = command;
    previous_handler = qInstallMessageHandler(hold_message);
}

DisplayFailureGuard::~DisplayFailureGuard() {
    qInstallMessageHandler(previous_handler);
    for (const HeldMessage& message : std::exchange(held_messages, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        previous_handler(message.type, context, message.text);
    }
}

// A limit below what the program needs is raised as far as the hard limit lets it, so a user who
// lowered only the soft limit still gets the window.
void DisplayFailureGuard::require_file_descriptors() const {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= descriptors_needed) return;
    const rlim_t allowed = limit.rlim_cur;
    if (limit.rlim_max >= descriptors_needed) {
        limit.rlim_cur = descriptors_needed;
        if (::setrlimit(RLIMIT_NOFILE, &limit) == 0) return;
    }
    //: %n is how many files the program may open at once, %1 how many it needs.
    refuse(say_counted(QT_TRANSLATE_N_NOOP("Runtime",
                                           "cannot start: it may open only %n files at once, and needs %1 "
                                           "(see ulimit -n)."),
                       static_cast<int>(allowed), {number(static_cast<int>(descriptors_needed))}));
}

void DisplayFailureGuard::require_screen_to_draw_on() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const std::string platform = QGuiApplication::platformName().toStdString();
    if (!screen) {
        const auto complaint = first_complaint();
        cannot_show_window(
            complaint ? say(QT_TRANSLATE_NOOP("Runtime", "the platform %1 offers no screen (Qt reports: %2)."),
                            {quoted(platform), *complaint})
                      : say(QT_TRANSLATE_NOOP("Runtime", "the platform %1 offers no screen."), {quoted(platform)}));
    }
    if (screen->depth() < fewest_bits_a_pixel)
        //: %n is the screen's bits a pixel, %1 the fewest the program draws with.
        cannot_show_window(say_counted(QT_TRANSLATE_N_NOOP("Runtime",
                                                           "the screen has %n bits a pixel, too few colours "
                                                           "to draw in; it needs at least %1."),
                                       screen->depth(), {number(fewest_bits_a_pixel)}));
}

}  // namespace velmora::runtime
