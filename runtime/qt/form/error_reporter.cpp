#include "runtime/qt/form/error_reporter.h"

#include <QApplication>
#include <QMessageBox>
#include <string>
#include <utility>
#include <vector>

#include "runtime/interface/language.h"
#include "runtime/interface/translatable.h"
#include "runtime/qt/start/ending.h"
#include "runtime/qt/words/qstring.h"

namespace velmora::runtime {

// A failed property call names its control by the name the program gives it, and says its
// interface and why in the user's language; any other error says its reason.
std::string describe(const RunTimeError& error, const Language& language) {
    const auto& call = error.failed_call();
    if (!call) return language.said(error.reason());
    return language.said({sentence_for(call->operation),
                          {call->control, language.translated("Runtime", to_string(call->interface_kind)),
                           language.translated("Runtime", to_string(call->status))}});
}

namespace {

ErrorReporter& current_reporter() {
    static ErrorReporter reporter;
    return reporter;
}

}  // namespace

// The message box's button is Qt's own text, which the program's translations carry under Qt's
// context for it.
//: The button that closes an error message.
[[maybe_unused]] constexpr const char* message_box_button = QT_TRANSLATE_NOOP("QPlatformTheme", "OK");

ErrorReporter tell_the_user(const Program& program) {
    return [title = qstring(program.title)](const RunTimeError& error, const Language& language) {
        const std::string message = describe(error, language);
        write_line(message, language);
        QMessageBox::critical(QApplication::activeWindow(), title, qstring(message));
    };
}

ErrorReporter set_error_reporter(ErrorReporter reporter) {
    return std::exchange(current_reporter(), std::move(reporter));
}

void report(const RunTimeError& error, const Language& language) {
    if (const ErrorReporter& reporter = current_reporter())
        reporter(error, language);
    else
        write_line(describe(error, language), language);
}

}  // namespace velmora::runtime
