#include "runtime/interface/start.h"

#include <QApplication>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "runtime/interface/language.h"
#include "runtime/interface/translatable.h"
#include "runtime/qt/form/error_reporter.h"
#include "runtime/qt/form/qt_form.h"
#include "runtime/qt/start/application.h"
#include "runtime/qt/start/ending.h"
#include "runtime/qt/start/memory_guard.h"
#include "runtime/qt/start/quiet_terminal.h"

namespace velmora::runtime {

namespace {

int run(const Program& program) {
    keep_the_terminal_quiet();
    speak_as(program.command);
    // The one choice of the language, handed to all that speaks to the user from here on.
    const Language& language = Language::user();
    speak_in(language);
    std::optional<MemoryFailureGuard> memory(std::in_place);
    const auto application = make_application(program, language);
    set_error_reporter(tell_the_user(program));
    const auto form = [&] {
        try {
            return open(program, language);
        } catch (const std::logic_error& fault) {
            //: The line the program ends with when its window is described wrongly (%1, in English): a
            //: fault of the program's own build, which no user should meet.
            end_with(Reason{QT_TRANSLATE_NOOP("Runtime", "cannot start: its window is described wrongly (%1)."),
                            {fault.what()}});
        }
    }();
    memory.reset();
    return QApplication::exec();
}

}  // namespace

void start(const Program& program) { std::exit(run(program)); }

}  // namespace velmora::runtime
