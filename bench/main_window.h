#pragma once

// What the in-process benchmarks share: the window Main, opened once as the program opens it, in
// English and on the offscreen platform unless another platform is asked for, with run-time errors
// counted rather than shown, so that a benchmark can refuse figures taken while one was reported.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <memory>
#include <string_view>

#include "app/program.h"
#include "runtime/qt/form/error_reporter.h"
#include "runtime/qt/form/qt_form.h"
#include "runtime/qt/words/qstring.h"
#include "window/main_names.h"

namespace velmora::bench {

namespace names = window::names;

// Set by run_on_main_window for as long as the benchmarks run.
inline runtime::QtForm* main_window = nullptr;
inline int run_time_errors = 0;

inline QComboBox* list(std::string_view name) {
    return main_window->window()->findChild<QComboBox*>(runtime::qstring(name));
}
inline QLabel* label(std::string_view name) {
    return main_window->window()->findChild<QLabel*>(runtime::qstring(name));
}

// The benchmarks' main: opens the window, runs the benchmarks named on the command line on it.
inline int run_on_main_window(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    QApplication application(argc, argv);
    runtime::set_error_reporter([](const runtime::RunTimeError&, const runtime::Language&) { ++run_time_errors; });
    const std::unique_ptr<runtime::QtForm> form = runtime::open(app::program(), runtime::Language::english());
    main_window = form.get();
    QApplication::processEvents();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    main_window = nullptr;
    return 0;
}

}  // namespace velmora::bench
