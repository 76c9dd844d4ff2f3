#include "runtime/qt/start/qt_messages.h"

#include <QtGlobal>
#include <algorithm>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/interface/translatable.h"
#include "runtime/qt/start/ending.h"
#include "runtime/qt/start/environment.h"

namespace velmora::runtime {

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

QtMessageHandler previous_handler = nullptr;
std::vector<HeldMessage> held_messages;
// Qt calls the handler from whichever of its threads has something to say: the held messages are
// kept by one thread at a time. Recursive, so that a word Qt says while one is handled is held, not
// a hang.
std::recursive_mutex handling_message;

constexpr qsizetype longest_line = 400;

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
        return said({QT_TRANSLATE_NOOP("Runtime", "the X display %1 cannot be opened."), {quoted(display)}});
    if (variable("WAYLAND_DISPLAY").empty())
        return said({QT_TRANSLATE_NOOP(
            "Runtime", "no display is set; start it in a desktop session, or set DISPLAY or WAYLAND_DISPLAY.")});
    return said({QT_TRANSLATE_NOOP("Runtime", "no X display is set (DISPLAY is empty).")});
}

// Without WAYLAND_DISPLAY, Wayland's library tries the display "wayland-0".
std::string wayland_display_message() {
    const std::string display = variable("WAYLAND_DISPLAY");
    if (!display.empty())
        return said({QT_TRANSLATE_NOOP("Runtime", "the Wayland display %1 cannot be opened."), {quoted(display)}});
    return said(
        {QT_TRANSLATE_NOOP("Runtime", "no Wayland display is set (WAYLAND_DISPLAY is empty), and none answers as %1."),
         {quoted("wayland-0")}});
}

// Names what is missing where Qt's words say it; otherwise passes Qt's own reason on.
std::string start_failure(const QString& fatal) {
    if (const HeldMessage* missing = qt_said("qt.qpa.plugin", QLatin1String("Could not find the Qt platform plugin")))
        return said({QT_TRANSLATE_NOOP("Runtime", "Qt's platform plugin %1 is not installed."),
                     {quoted(first_quoted(missing->text))}});
    if (qt_said("qt.qpa.xcb", QLatin1String("could not connect to display"))) return x_display_message();
    const bool no_wayland = std::ranges::any_of(held_messages, [](const HeldMessage& message) {
        return message.text.startsWith(QLatin1String("Failed to create wl_display"));
    });
    if (no_wayland) return wayland_display_message();
    return said({QT_TRANSLATE_NOOP("Runtime", "Qt reports: %1"), {qt_reason(fatal)}});
}

void hold_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::scoped_lock one_at_a_time(handling_message);
    const std::string_view category = context.category ? context.category : "";
    if (wayland_connection_ends(text))
        cannot_show_window(said({QT_TRANSLATE_NOOP("Runtime", "Qt reports: %1"), {one_line(text)}}));
    if (type != QtFatalMsg) {
        held_messages.push_back({type, std::string(category), text});
        return;
    }
    cannot_show_window(start_failure(text));
}

}  // namespace

std::string one_line(QString text) {
    text = text.replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
    if (text.size() > longest_line) text = text.left(longest_line) + QChar(0x2026);
    return text.toStdString();
}

// Qt's first complaint is the cause; what it says after it are the consequences. Qt tells some
// causes only as information, such as a platform plugin found that would not load.
std::optional<std::string> first_complaint() {
    const auto complaint =
        std::ranges::find_if(held_messages, [](const HeldMessage& message) { return message.type != QtDebugMsg; });
    if (complaint == held_messages.end()) return std::nullopt;
    return one_line(complaint->text);
}

// A compositor may break the connection at any moment, while Qt starts or once the window is up, and
// Qt may notice in any of its threads.
bool wayland_connection_ends(const QString& text) {
    return text.startsWith(QLatin1String("The Wayland connection broke")) ||
           text.startsWith(QLatin1String("The Wayland connection experienced a fatal error"));
}

DisplayFailureGuard::DisplayFailureGuard() { previous_handler = qInstallMessageHandler(hold_message); }

DisplayFailureGuard::~DisplayFailureGuard() {
    qInstallMessageHandler(previous_handler);
    std::vector<HeldMessage> said_meanwhile;
    {
        const std::scoped_lock one_at_a_time(handling_message);
        said_meanwhile = std::exchange(held_messages, {});
    }
    for (const HeldMessage& message : said_meanwhile) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        previous_handler(message.type, context, message.text);
    }
}

}  // namespace velmora::runtime
