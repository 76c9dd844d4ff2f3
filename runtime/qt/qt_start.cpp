#include "runtime/interface/start.h"

#include <QApplication>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "runtime/interface/language.h"
#include "runtime/qt/error_reporter.h"
#include "runtime/qt/platform.h"
#include "runtime/qt/qstring.h"
#include "runtime/qt/qt_form.h"

namespace velmora::runtime {

namespace {

// The program takes nothing from its command line, so Qt is given only the platform to use. Qt
// keeps the arguments for the application's lifetime. What the program needs of the machine is
// looked at before Qt starts, so that a shortage is told in a line, not met as a hang or a crash.
std::unique_ptr<QApplication> make_application(const Program& program, const Language& language) {
    const DisplayFailureGuard guard(program.command, language);
    guard.require_file_descriptors();
    guard.require_threads();
    guard.require_address_space();
    start_no_session_bus();
    static std::vector<std::string> words = [&program, &guard] {
        std::vector<std::string> all{std::string(program.command)};
        std::ranges::move(guard.platform_arguments(), std::back_inserter(all));
        return all;
    }();
    static std::vector<char*> arguments = [] {
        std::vector<char*> all;
        all.reserve(words.size() + 1);
        for (std::string& word : words) all.push_back(word.data());
        all.push_back(nullptr);
        return all;
    }();
    static int count = static_cast<int>(words.size());
    if (!program.desktop_entry.empty()) QGuiApplication::setDesktopFileName(qstring(program.desktop_entry));
    auto application = std::make_unique<QApplication>(count, arguments.data());
    guard.require_screen_to_draw_on();
    return application;
}

// Qt's own texts (the buttons of a message box) come in the user's language too, and its dialogs
// are mirrored where the language is written from right to left.
void speak(const Language& language) {
    if (QTranslator* translator = language.translator()) QCoreApplication::installTranslator(translator);
    if (language.right_to_left()) QGuiApplication::setLayoutDirection(Qt::RightToLeft);
}

int run(const Program& program) {
    keep_the_terminal_quiet();
    // The one choice of the language, handed to all that speaks to the user from here on.
    const Language& language = Language::user();
    std::optional<MemoryFailureGuard> memory(std::in_place, program.command, language);
    const auto application = make_application(program, language);
    speak(language);
    set_error_reporter(tell_the_user(program));
    const auto form = open(program, language);
    memory.reset();
    return QApplication::exec();
}

}  // namespace

void start(const Program& program) { std::exit(run(program)); }

}  // namespace velmora::runtime
