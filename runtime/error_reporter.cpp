#include "runtime/error_reporter.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/language.h"

namespace velmora::runtime {

namespace {

// Writes a line to the standard error through C's streams: a program that includes no iostream
// header does not set up C++'s standard streams and their locales at start.
void write_error_line(std::initializer_list<std::string_view> parts) {
    for (const std::string_view part : parts) std::fwrite(part.data(), 1, part.size(), stderr);
    std::fputc('\n', stderr);
}

QString in_language(const Language& language, std::string_view english) {
    return QString::fromStdString(language.translated("Runtime", english));
}

// The error as the user reads it: a failed property call in the user's language, its control by
// the name the program gives it; any other error with its own words.
QString message_for(const RunTimeError& error, const Language& language) {
    const auto& call = error.failed_call();
    if (!call) return QString::fromUtf8(error.what());
    return in_language(language, "Run-time error: %1 (%2): %3 failed: %4")
        .arg(QString::fromStdString(call->control), in_language(language, to_string(call->interface_kind)),
             in_language(language, to_string(call->operation)), in_language(language, to_string(call->status)));
}

ErrorReporter& current_reporter() {
    static ErrorReporter reporter;
    return reporter;
}

}  // namespace

ErrorReporter tell_the_user(const Program& program) {
    return [command = std::string(program.command),
            title = QString::fromUtf8(program.title.data(), static_cast<qsizetype>(program.title.size()))](
               const RunTimeError& error) {
        const QString message = message_for(error, Language::user());
        write_error_line({command, ": ", message.toStdString()});
        QMessageBox::critical(QApplication::activeWindow(), title, message);
    };
}

ErrorReporter set_error_reporter(ErrorReporter reporter) {
    return std::exchange(current_reporter(), std::move(reporter));
}

void report(const RunTimeError& error) {
    if (const ErrorReporter& reporter = current_reporter())
        reporter(error);
    else
        write_error_line({error.what()});
}

}  // namespace velmora::runtime
