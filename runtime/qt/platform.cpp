#include "runtime/qt/platform.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QThread>
#include <QThreadPool>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <initializer_list>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/interface/language.h"
#include "runtime/qt/display_handshake.h"
#include "runtime/qt/qstring.h"
#include "runtime/qt/runtime_texts.h"

namespace velmora::runtime {

namespace {

std::string variable(const char* name) { return qEnvironmentVariable(name).toStdString(); }

// Begins every message, as a command-line program's messages begin.
std::string command_name;

// The language the program speaks, as the guards are handed it; the messages Qt's handlers and the
// allocator's handler give are said in it.
const Language* spoken = &Language::english();

// A name as the user gave it, cut where it runs long: no one reads a hundred thousand characters of
// a variable, and its beginning is enough to know it by.
constexpr qsizetype longest_name = 80;

std::string cut(std::string_view text) {
    const QString name = qstring(text);
    if (name.size() <= longest_name) return std::string(text);
    return (name.left(longest_name) + QChar(0x2026)).toStdString();
}

// Put together in place: g++ 12 at -O3 warns falsely of copies out of bounds when a literal and a
// string are joined with +.
std::string quoted(std::string_view text) {
    std::string quoted_text = "\"";
    quoted_text.append(cut(text)).append("\"");
    return quoted_text;
}

// A message in the user's language, with the values in place of its %1 and %2, all at once, so
// that a value holding a % sign is not taken for a place of its own.
std::string with_values(const QString& message, std::initializer_list<std::string> values) {
    std::vector<QString> given;
    for (const std::string& value : values) given.push_back(qstring(value));
    switch (given.size()) {
        case 0: return message.toStdString();
        case 1: return message.arg(given[0]).toStdString();
        default: return message.arg(given[0], given[1]).toStdString();
    }
}

std::string say(const char* english, std::initializer_list<std::string> values = {}) {
    return with_values(runtime_text(*spoken, english), values);
}

// A message that holds a number as %n, in the form the number asks for.
std::string say_counted(const char* english, int count, std::initializer_list<std::string> values = {}) {
    return with_values(runtime_text(*spoken, english, count), values);
}

std::string number(int value) { return spoken->whole_number(value); }

// The line the program ends with. A right-to-left language's line begins with its mark: a terminal
// takes the line's direction from its first letter, which would otherwise be the command's Latin name.
std::string refusal_line(const std::string& reason) {
    const std::string mark = spoken->right_to_left() ? "\u200F" : "";
    return mark + command_name + ": " + reason + "\n";
}

// Qt may say its last words in several threads at once (a connection to a compositor breaks for
// the main thread and the display's reader alike): the first thread to refuse speaks for the
// program, and any other waits for the end that brings, so that the user reads one line.
[[noreturn]] void refuse(const std::string& reason) {
    static std::atomic_flag refused;
    if (refused.test_and_set())
        while (true) ::pause();
    std::fputs(refusal_line(reason).c_str(), stderr);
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
// Qt calls the handler from whichever of its threads has something to say: the held messages are
// kept by one thread at a time. Recursive, so that a word Qt says while one is handled is held, not
// a hang.
std::recursive_mutex handling_message;

// Qt's words on a single line, as a message of one line needs them, cut where a name in them runs
// long: a line that fills the terminal is not read.
constexpr qsizetype longest_line = 400;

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

// Qt's Wayland platform ends the program itself, with status 1 and no word of the program's, when
// the connection breaks: these warnings are the last it says. A compositor may break it at any
// moment, while Qt starts or once the window is up, and Qt may notice in any of its threads.
bool wayland_connection_ends(const QString& text) {
    return text.startsWith(QLatin1String("The Wayland connection broke")) ||
           text.startsWith(QLatin1String("The Wayland connection experienced a fatal error"));
}

void hold_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::scoped_lock one_at_a_time(handling_message);
    const std::string_view category = context.category ? context.category : "";
    if (wayland_connection_ends(text))
        cannot_show_window(say(QT_TRANSLATE_NOOP("Runtime", "Qt reports: %1"), {one_line(text)}));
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

// The threads the program runs besides the ones Qt draws with: its own, the display's reader, the
// session bus's and the accessibility bus's, with room to spare. Qt cuts large pictures into parts
// that its pool of threads draws, and waits for every part: a part whose thread cannot start is
// never drawn, and the window waits for it forever. Kept below the limit, the pool draws them in
// turn.
constexpr rlim_t threads_besides_drawing = 8;
constexpr rlim_t drawing_threads_needed = 1;

// Measured on X: the window opens cleanly in English, German, Arabic and Japanese with 136 MiB of
// address space (the libraries, the language's fonts, a stack of 8 MiB for each thread) in one
// session, but in another, with the input method plugins Qt finds there, a start with 160 MiB hung
// after "Thread creation error"; with 128 MiB or less Qt fails to start a thread or to map the
// screen's shared memory, and from there down it aborts, crashes or hangs. The rest is room for
// desktops whose fonts, themes and plugins map more.
constexpr rlim_t mebibyte = rlim_t{1024} * 1024;
constexpr rlim_t address_space_needed = 256 * mebibyte;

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
                say(QT_TRANSLATE_NOOP("Runtime", "the Wayland display %1 does not answer (waited %2 s)."),
                    {display, seconds(display_answers_within)}));
        case Handshake::not_wayland:
            cannot_show_window(say(
                QT_TRANSLATE_NOOP("Runtime", "the Wayland display %1 answers, but not as Wayland does."), {display}));
        default:
            cannot_show_window(
                say(QT_TRANSLATE_NOOP("Runtime", "the Wayland display %1 cannot be opened."), {display}));
    }
}

// Qt's X platform waits for the server's first reply as long as it takes: a server that never
// gives it would hang the program.
void require_x_display_to_answer() {
    const std::string display = variable("DISPLAY");
    if (meet_x_display(display, display_answers_within) == Handshake::silent)
        cannot_show_window(say(QT_TRANSLATE_NOOP("Runtime", "the X display %1 does not answer (waited %2 s)."),
                               {quoted(display), seconds(display_answers_within)}));
}

}  // namespace

// Where X is offered beside Wayland, X is the way back for a machine without Qt's Wayland platform,
// or a Wayland display that does not answer as one.
std::vector<std::string> DisplayFailureGuard::platform_arguments() const {
    if (!variable("QT_QPA_PLATFORM").empty()) return {};
    const bool x_offered = !variable("DISPLAY").empty();
    if (!variable("WAYLAND_DISPLAY").empty() && wayland_display_answers(x_offered))
        return {"-platform", x_offered ? "wayland;xcb" : "wayland"};
    if (!x_offered) return {};
    require_x_display_to_answer();
    return {"-platform", "xcb"};
}

DisplayFailureGuard::DisplayFailureGuard(std::string_view command, const Language& language) {
    command_name = command;
    spoken = &language;
    previous_handler = qInstallMessageHandler(hold_message);
}

DisplayFailureGuard::~DisplayFailureGuard() {
    qInstallMessageHandler(previous_handler);
    std::vector<HeldMessage> said;
    {
        const std::scoped_lock one_at_a_time(handling_message);
        said = std::exchange(held_messages, {});
    }
    for (const HeldMessage& message : said) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        previous_handler(message.type, context, message.text);
    }
}

namespace {

// A soft limit below what the program wants is raised toward it, as far as the hard limit lets it, so
// a user who lowered only the soft limit still gets the window. Gives the soft limit it then stands
// at; a limit that cannot be read is taken as none, so that nothing is refused on a guess.
rlim_t raised_soft_limit(int resource, rlim_t wanted) {
    rlimit limit{};
    if (::getrlimit(resource, &limit) != 0) return RLIM_INFINITY;
    if (limit.rlim_cur >= wanted || limit.rlim_max <= limit.rlim_cur) return limit.rlim_cur;
    const rlim_t allowed = limit.rlim_cur;
    limit.rlim_cur = std::min(wanted, limit.rlim_max);
    return ::setrlimit(resource, &limit) == 0 ? limit.rlim_cur : allowed;
}

}  // namespace

void DisplayFailureGuard::require_file_descriptors() const {
    const rlim_t allowed = raised_soft_limit(RLIMIT_NOFILE, descriptors_needed);
    if (allowed >= descriptors_needed) return;
    //: %n is how many files the program may open at once, %1 how many it needs.
    refuse(say_counted(QT_TRANSLATE_N_NOOP("Runtime",
                                           "cannot start: it may open only %n files at once, and needs %1 "
                                           "(see ulimit -n)."),
                       static_cast<int>(allowed), {number(static_cast<int>(descriptors_needed))}));
}

// Qt's drawing threads are capped to what the limit leaves. The superuser is not held to this limit.
void DisplayFailureGuard::require_threads() const {
    if (::getuid() == 0) return;
    const rlim_t wanted = threads_besides_drawing + static_cast<rlim_t>(std::max(1, QThread::idealThreadCount()));
    const rlim_t allowed = raised_soft_limit(RLIMIT_NPROC, wanted);
    if (allowed == RLIM_INFINITY) return;
    const rlim_t needed = threads_besides_drawing + drawing_threads_needed;
    if (allowed < needed)
        refuse(say(
            QT_TRANSLATE_NOOP(
                "Runtime", "cannot start: its limit of processes and threads is %1, and it needs %2 (see ulimit -u)."),
            {std::to_string(allowed), std::to_string(needed)}));
    const auto drawing = static_cast<int>(std::min<rlim_t>(allowed - threads_besides_drawing, wanted));
    if (drawing < QThreadPool::globalInstance()->maxThreadCount())
        QThreadPool::globalInstance()->setMaxThreadCount(drawing);
}

void DisplayFailureGuard::require_address_space() const {
    const rlim_t allowed = raised_soft_limit(RLIMIT_AS, address_space_needed);
    if (allowed >= address_space_needed) return;
    refuse(say(QT_TRANSLATE_NOOP("Runtime",
                                 "cannot start: its limit of memory is %1 MiB, and it needs %2 MiB (see ulimit -v)."),
               {std::to_string(allowed / mebibyte), std::to_string(address_space_needed / mebibyte)}));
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

namespace {

// Made while memory is still there: once it has run out, the line must be written without any.
std::string out_of_memory_line;
std::new_handler previous_new_handler = nullptr;
std::terminate_handler previous_terminate_handler = nullptr;

[[noreturn]] void say_memory_ran_out() {
    std::fputs(out_of_memory_line.c_str(), stderr);
    std::_Exit(EXIT_FAILURE);
}

// Qt also reports an allocation that failed in its own code by throwing, which no code of the
// program's catches.
[[noreturn]] void end_as_before() {
    previous_terminate_handler();
    std::abort();
}

[[noreturn]] void end_on_uncaught() {
    if (const std::exception_ptr thrown = std::current_exception()) {
        try {
            std::rethrow_exception(thrown);
        } catch (const std::bad_alloc&) {
            say_memory_ran_out();
        } catch (...) {
            end_as_before();
        }
    }
    end_as_before();
}

}  // namespace

MemoryFailureGuard::MemoryFailureGuard(std::string_view command, const Language& language) {
    command_name = command;
    spoken = &language;
    //: The one line the program writes when its memory runs out while it starts.
    out_of_memory_line =
        refusal_line(say(QT_TRANSLATE_NOOP("Runtime", "cannot start: its memory ran out (see ulimit -v).")));
    previous_new_handler = std::set_new_handler(say_memory_ran_out);
    previous_terminate_handler = std::set_terminate(end_on_uncaught);
}

MemoryFailureGuard::~MemoryFailureGuard() {
    std::set_new_handler(previous_new_handler);
    std::set_terminate(previous_terminate_handler);
}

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

QtMessageHandler written_by = nullptr;

bool kept(const QMessageLogContext& context, const QString& text) {
    const std::string_view category = context.category ? context.category : "default";
    return std::ranges::any_of(
        kept_back, [&](const KeptBack& rule) { return rule.category == category && text.startsWith(rule.beginning); });
}

void write_quietly(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (wayland_connection_ends(text)) refuse(say(QT_TRANSLATE_NOOP("Runtime", "Qt reports: %1"), {one_line(text)}));
    if (type != QtFatalMsg && kept(context, text)) return;
    written_by(type, context, qstring(one_line(text)));
}

}  // namespace

void keep_the_terminal_quiet() { written_by = qInstallMessageHandler(write_quietly); }

// The session bus's library starts a bus of its own where the desktop offers none, which writes
// into the home folder and outlives the program. Where no address is given and none is in the
// runtime directory, the address given instead names no bus, so that the library finds none and
// starts none; the accessibility bus is still found where the desktop announces it elsewhere.
void start_no_session_bus() {
    if (!variable("DBUS_SESSION_BUS_ADDRESS").empty()) return;
    const std::string runtime_directory = variable("XDG_RUNTIME_DIR");
    if (!runtime_directory.empty() && ::access((runtime_directory + "/bus").c_str(), F_OK) == 0) return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

}  // namespace velmora::runtime
