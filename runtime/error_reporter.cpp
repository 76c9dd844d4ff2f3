#include "runtime/error_reporter.h"

#include <QApplication>
#include <QMessageBox>
#include <iostream>

namespace velmora::runtime {

namespace {

void tell_the_user(const RunTimeError& error) {
    std::cerr << "velmora: " << error.what() << '\n';
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Velmora"), QString::fromUtf8(error.what()));
}

ErrorReporter& current_reporter() {
    static ErrorReporter reporter = tell_the_user;
    return reporter;
}

}  // namespace

ErrorReporter set_error_reporter(ErrorReporter reporter) {
    return std::exchange(current_reporter(), std::move(reporter));
}

void report(const RunTimeError& error) { current_reporter()(error); }

}  // namespace velmora::runtime
