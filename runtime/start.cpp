#include "runtime/start.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "runtime/error_reporter.h"
#include "src/end_intercepted.h"
#include "src/form_window.h"

namespace velmora::runtime {

namespace {

int run(const Program& program) {
    // The program takes nothing from its command line, so Qt is given its name alone.
    static std::string command(program.command);
    static char* arguments[] = {command.data(), nullptr};
    static int count = 1;
    QApplication application(count, arguments);
    set_error_reporter(tell_the_user(program));
    const auto form = open(program);
    return QApplication::exec();
}

}  // namespace

std::unique_ptr<Form> open(const Program& program) {
    auto form = std::make_unique<Form>(program.form, program.bindings);
    form->deliver(form->name(), Event::load);
    auto* window = static_cast<FormWindow*>(form->window());
    switch (program.form.start_position) {
        case StartPosition::centre_screen: window->show_centred(); break;
    }
    return form;
}

void start(const Program& program) { std::exit(run(program)); }

void end_program() {
    if (auto& interceptor = end_interceptor()) {
        interceptor();
        throw EndIntercepted{};
    }
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace velmora::runtime
