#include "runtime/start.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "src/end_intercepted.h"
#include "src/form_window.h"

namespace velmora::runtime {

namespace {

int run(const Program& program) {
    // The program takes nothing from its command line, so Qt is given none either.
    static char name[] = "velmora";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    QApplication application(count, arguments);
    const auto form = open(program);
    return QApplication::exec();
}

}  // namespace

std::unique_ptr<Form> open(const Program& program) {
    auto form = std::make_unique<Form>(program.form, program.bindings);
    form->raise(form->name(), Event::load);
    static_cast<FormWindow*>(form->window())->show_centred();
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
