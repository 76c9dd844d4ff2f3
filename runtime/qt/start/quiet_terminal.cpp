#include "runtime/qt/start/quiet_terminal.h"

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <string_view>

#include "runtime/interface/translatable.h"
#include "runtime/qt/start/ending.h"
#include "runtime/qt/start/qt_messages.h"
#include "runtime/qt/words/qstring.h"

namespace velmora::runtime {

namespace {

// What Qt says that a user can do nothing about, by category (Qt's own, or "default" where Qt
// gives none) and the words it begins with, each with the reason it is not written.
struct KeptBack {
    std::string_view category;
    QLatin1String beginning;
    std::string_view reason;
};

constexpr std::array kept_back{
    // A screen reader that is slow to say whether it wants a key gets it anyway, a moment later:
    // Qt says so for every such key ("... NoReply"), on a busy machine for most keys with Orca. Once
    // the accessibility bus has gone, it says so for every key ("... Disconnected"); nothing is
    // lost that the user could get back.
    KeptBack{"default", QLatin1String("QSpiApplication::keyEventError"), "the key is delivered all the same"},
    // The screen reader's late answer about a key that was delivered without waiting for it.
    KeptBack{"default", QLatin1String("QSpiApplication::notifyKeyboardListenerCallback with no queued key"),
             "the key was delivered already"},
    KeptBack{"qt.accessibility.atspi", QLatin1String(""), "the accessibility bus's own traffic"},
    // The platform tried first when another one then opened the window: the window is there.
    KeptBack{"qt.qpa.plugin", QLatin1String("Could not load the Qt platform plugin"), "another platform took over"},
    KeptBack{"default", QLatin1String("Failed to create wl_display"), "another platform took over"},
    KeptBack{"qt.qpa.wayland", QLatin1String("Failed to create wl_display"), "another platform took over"},
    // The window is drawn in shared memory, which needs no graphics driver; a compositor that
    // breaks off as the window opens also fails the driver's first words, a moment before Qt
    // notices that the connection is gone.
    KeptBack{"qt.qpa.wayland", QLatin1String("Failed to initialize EGL display"), "the window needs no EGL"},
    // Qt makes a runtime folder of its own where the desktop names none; the program keeps nothing.
    KeptBack{"default", QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"), "the program keeps no files"},
    KeptBack{"qt.core.standardpaths", QLatin1String(""), "the program keeps no files"},
};

// The program's own words to its user, said through Qt's messages by the parts of the runtime that
// speak before the window is there.
constexpr std::string_view the_programs_own = "velmora.faces";

QtMessageHandler written_by = nullptr;

std::string_view category_of(const QMessageLogContext& context) {
    return context.category ? context.category : "default";
}

bool kept(const QMessageLogContext& context, const QString& text) {
    return std::ranges::any_of(kept_back, [&](const KeptBack& rule) {
        return rule.category == category_of(context) && text.startsWith(rule.beginning);
    });
}

void write_quietly(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (wayland_connection_ends(text))
        end_with(Reason{QT_TRANSLATE_NOOP("Runtime", "Qt reports: %1"), {one_line(text)}});
    if (type != QtFatalMsg && kept(context, text)) return;
    if (category_of(context) == the_programs_own) {
        write_line(one_line(text));
        return;
    }
    written_by(type, context, qstring(one_line(text)));
}

}  // namespace

void keep_the_terminal_quiet() { written_by = qInstallMessageHandler(write_quietly); }

}  // namespace velmora::runtime
