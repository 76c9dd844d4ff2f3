#include "platform.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace velmora::runtime {

namespace {

std::string variable(const char* name) { return qEnvironmentVariable(name).toStdString(); }

// What Qt tries when nothing is named: X, its own default on Linux.
std::string platform_tried() {
    if (const std::string named = variable("QT_QPA_PLATFORM"); !named.empty()) return named;
    if (variable("DISPLAY").empty() && !variable("WAYLAND_DISPLAY").empty()) return "wayland";
    return "xcb";
}

// Begins the message, as a command-line program's messages begin.
std::string command_name;

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string display_message(bool plugin_missing) {
    const std::string platform = platform_tried();
    const std::string start = command_name + ": cannot show its window: ";
    if (plugin_missing) return start + "Qt's platform plugin " + quoted(platform) + " is not installed.\n";
    if (variable("QT_QPA_PLATFORM").empty() && variable("DISPLAY").empty() && variable("WAYLAND_DISPLAY").empty())
        return start + "no display is set.\nStart it in a desktop session, or set DISPLAY or WAYLAND_DISPLAY.\n";
    if (platform == "xcb") return start + "the X display " + quoted(variable("DISPLAY")) + " cannot be opened.\n";
    if (platform.starts_with("wayland"))
        return start + "the Wayland display " + quoted(variable("WAYLAND_DISPLAY")) + " cannot be opened.\n";
    return start + "the platform " + quoted(platform) + " cannot be started.\n";
}

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

QtMessageHandler previous_handler = nullptr;
std::vector<HeldMessage> held_messages;
bool plugin_missing = false;

// Qt names each platform it could not find before it gives up on all of them.
void hold_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::string_view category = context.category ? context.category : "";
    if (category == "qt.qpa.plugin" && text.startsWith(QLatin1String("Could not find the Qt platform plugin")))
        plugin_missing = true;
    if (type != QtFatalMsg) {
        held_messages.push_back({type, std::string(category), text});
        return;
    }
    std::fputs(display_message(plugin_missing).c_str(), stderr);
    std::_Exit(EXIT_FAILURE);
}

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

}  // namespace velmora::runtime
