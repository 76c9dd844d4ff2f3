#include "runtime/error_reporter.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace velmora::runtime {

namespace {

// Writes a line to the standard error through C's streams: a program that includes no iostream
// header does not set up C++'s standard streams and their locales at start.
void write_error_line(std::initializer_list<std::string_view> parts) {
    for (const std::string_view part : parts) std::fwrite(part.data(), 1, part.size(), stderr);
    std::fputc('\n', stderr);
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
        write_error_line({command, ": ", error.what()});
        QMessageBox::critical(QApplication::activeWindow(), title, QString::fromUtf8(error.what()));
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
