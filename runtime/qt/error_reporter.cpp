#include "runtime/qt/error_reporter.h"

#include <QApplication>
#include <QMessageBox>
#include <QtGlobal>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/interface/language.h"
#include "runtime/qt/qstring.h"
#include "runtime/qt/runtime_texts.h"

namespace velmora::runtime {

namespace {

// Writes a line to the standard error through C's streams: a program that includes no iostream
// header does not set up C++'s standard streams and their locales at start.
void write_error_line(std::initializer_list<std::string_view> parts) {
    for (const std::string_view part : parts) std::fwrite(part.data(), 1, part.size(), stderr);
    std::fputc('\n', stderr);
}

// Each operation has a sentence of its own, so that each language can make the operation agree
// with the verb that says it failed (French elides the article, Polish and Hebrew agree in gender).
const char* sentence_for(Operation operation) {
    switch (operation) {
        case Operation::get_list_index:
            //: A property call failed: %1 is the control's name, %2 its kind, %3 why.
            return QT_TRANSLATE_NOOP("Runtime", "Run-time error: %1 (%2): ListIndex read failed: %3");
        case Operation::set_list_index:
            return QT_TRANSLATE_NOOP("Runtime", "Run-time error: %1 (%2): ListIndex write failed: %3");
        case Operation::set_caption:
            return QT_TRANSLATE_NOOP("Runtime", "Run-time error: %1 (%2): Caption write failed: %3");
        case Operation::get_picture:
            return QT_TRANSLATE_NOOP("Runtime", "Run-time error: %1 (%2): Picture read failed: %3");
        case Operation::set_picture:
            return QT_TRANSLATE_NOOP("Runtime", "Run-time error: %1 (%2): Picture write failed: %3");
    }
    return "Run-time error: %1 (%2): an unknown operation failed: %3";
}

}  // namespace

// A failed property call in the user's language, its control by the name the program gives it; any
// other error with its own words.
std::string describe(const RunTimeError& error, const Language& language) {
    const auto& call = error.failed_call();
    if (!call) return error.what();
    return runtime_text(language, sentence_for(call->operation))
        .arg(qstring(call->control), runtime_text(language, to_string(call->interface_kind)),
             runtime_text(language, to_string(call->status)))
        .toStdString();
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
    return [command = std::string(program.command), title = qstring(program.title)](const RunTimeError& error,
                                                                                    const Language& language) {
        const QString message = qstring(describe(error, language));
        // A right-to-left language's line begins with its mark, so that a terminal that takes the
        // line's direction from its first letter does not read it from the left.
        write_error_line({language.right_to_left() ? "\u200F" : "", command, ": ", message.toStdString()});
        QMessageBox::critical(QApplication::activeWindow(), title, message);
    };
}

ErrorReporter set_error_reporter(ErrorReporter reporter) {
    return std::exchange(current_reporter(), std::move(reporter));
}

void report(const RunTimeError& error, const Language& language) {
    if (const ErrorReporter& reporter = current_reporter())
        reporter(error, language);
    else
        write_error_line({error.what()});
}

}  // namespace velmora::runtime
