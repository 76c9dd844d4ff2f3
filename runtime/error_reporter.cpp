#include "runtime/error_reporter.h"

#include <QApplication>
#include <QMessageBox>
#include <iostream>
#include <string>

namespace velmora::runtime {

namespace {

ErrorReporter& current_reporter() {
    static ErrorReporter reporter;
    return reporter;
}

}  // namespace

ErrorReporter tell_the_user(const Program& program) {
    return [command = std::string(program.command),
            title = QString::fromUtf8(program.title.data(), static_cast<qsizetype>(program.title.size()))](
               const RunTimeError& error) {
        std::cerr << command << ": " << error.what() << '\n';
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
        std::cerr << error.what() << '\n';
}

}  // namespace velmora::runtime
