/*
 * Builds the Qt application from a fixed program name plus the platform's arguments, then opens
 * the form: constructs it from the program, raises Load on it and shows its window centred. start
 * runs Qt's event loop and exits the process with the loop's result. end_program either calls a
 * test's interceptor and unwinds with EndIntercepted, or flushes every output stream and leaves at
 * once, skipping destructors and exit handlers.
 */
#include "runtime/start.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "src/end_intercepted.h"
#include "src/form_window.h"
#include "src/platform.h"

namespace velmora::runtime {

namespace {

// The program takes nothing from its command line, so Qt is given only the platform to use. Qt
// keeps the arguments for the application's lifetime.
std::unique_ptr<QApplication> make_application() {
    static std::vector<std::string> words = [] {
        std::vector<std::string> all{"velmora"};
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
    const DisplayFailureGuard guard;
    return std::make_unique<QApplication>(count, arguments.data());
}

int run(const Program& program) {
    const auto application = make_application();
    // The form is declared after the application, so it is destroyed first, while the application
    // still exists.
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
