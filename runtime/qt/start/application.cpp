/*
 * Builds Qt's application for the program. open_display checks the machine's limits, keeps a
 * session bus from starting and picks the platform before constructing QApplication, then checks
 * for a screen, all while a DisplayFailureGuard lives. make_application then hands Qt the
 * language's translator and text direction.
 */
#include "runtime/qt/start/application.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/interface/language.h"
#include "runtime/qt/start/display_choice.h"
#include "runtime/qt/start/qt_messages.h"
#include "runtime/qt/start/resource_limits.h"
#include "runtime/qt/start/session_bus.h"
#include "runtime/qt/words/language_parts.h"
#include "runtime/qt/words/qstring.h"

namespace velmora::runtime {

namespace {

// The program takes nothing from its command line, so Qt is given only the platform to use. Qt
// keeps the arguments for the application's lifetime.
std::unique_ptr<QApplication> open_display(const Program& program) {
    const DisplayFailureGuard guard;
    require_file_descriptors();
    require_threads();
    require_address_space();
    start_no_session_bus();
    // These are static because Qt keeps argc and argv beyond this call. arguments points into the
    // strings of words, so it is built after them and ends in nullptr as argv does; all three are
    // set on the first call only.
    static std::vector<std::string> words = [&program] {
        std::vector<std::string> all{std::string(program.command)};
        std::ranges::move(platform_arguments(), std::back_inserter(all));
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
    // This is asked only after QApplication exists, since the screen comes from its platform.
    require_screen_to_draw_on();
    return application;
}

void speak(const Language& language) {
    if (const Language::Parts* parts = language.parts()) QCoreApplication::installTranslator(&parts->translator);
    if (language.right_to_left()) QGuiApplication::setLayoutDirection(Qt::RightToLeft);
}

}  // namespace

std::unique_ptr<QApplication> make_application(const Program& program, const Language& language) {
    auto application = open_display(program);
    speak(language);
    return application;
}

}  // namespace velmora::runtime
