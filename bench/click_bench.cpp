// Regression guards for a click on Calculate: the whole path in-process, from the runtime's event
// delivery through the handler to the answer label, and the calculation alone over every time the
// two lists can show.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "app/program.h"
#include "runtime/qt/error_reporter.h"
#include "runtime/qt/qt_form.h"
#include "solver/hand_angle.h"
#include "window/main_names.h"

namespace names = velmora::window::names;

namespace {

using velmora::runtime::Event;
using velmora::runtime::QtForm;

constexpr int hour_count = 12;
constexpr int minute_count = 60;

// The window Main as the program opens it, on the offscreen platform; opened once by main().
QtForm* main_window = nullptr;
int run_time_errors = 0;

QComboBox* list(std::string_view name) {
    return main_window->window()->findChild<QComboBox*>(
        QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}
QLabel* label(std::string_view name) {
    return main_window->window()->findChild<QLabel*>(
        QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

// Chooses times in the two lists in the order a user might try them, all 720 of them, one after
// another.
class TimeChooser {
public:
    void choose_next() {
        const int selection = next_++ % (hour_count * minute_count);
        choose(selection / minute_count, selection % minute_count);
    }
    void choose(int hour_position, int minute_position) {
        hours_->setCurrentIndex(hour_position);
        minutes_->setCurrentIndex(minute_position);
    }

private:
    QComboBox* hours_ = list(names::CHour);
    QComboBox* minutes_ = list(names::CMinutes);
    int next_ = 0;
};

// Stops a benchmark whose click no longer does what it should, so a broken path cannot pass for a
// fast one: 9:15 is chosen and Calculate clicked once more.
void check_a_click_at_quarter_past_nine(benchmark::State& state, TimeChooser& times) {
    times.choose(8, 15);
    main_window->deliver(names::Command1, Event::click);
    const std::string shown = label(names::Answer)->text().toStdString();
    if (run_time_errors == 0 && shown == "172.5 Degrees") return;
    state.SkipWithError(("the answer reads \"" + shown + R"(" where "172.5 Degrees" was expected)").c_str());
}

// Choosing a time in the two lists alone: the part of the click benchmarks below that is not the
// click.
void choose_time(benchmark::State& state) {
    TimeChooser times;
    for (auto _ : state) times.choose_next();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(choose_time);

// A time is chosen, then Calculate is clicked: the handler reads both lists, calculates and sets
// the answer's caption, which changes on nearly every click as it does for a user.
void click_calculate(benchmark::State& state) {
    TimeChooser times;
    for (auto _ : state) {
        times.choose_next();
        main_window->deliver(names::Command1, Event::click);
    }
    state.SetItemsProcessed(state.iterations());
    check_a_click_at_quarter_past_nine(state, times);
}
BENCHMARK(click_calculate);

// As above, and the window then repaints what the click changed, as the event loop would next.
void click_calculate_and_repaint(benchmark::State& state) {
    TimeChooser times;
    for (auto _ : state) {
        times.choose_next();
        main_window->deliver(names::Command1, Event::click);
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations());
    check_a_click_at_quarter_past_nine(state, times);
}
BENCHMARK(click_calculate_and_repaint);

// The calculation and its text for all 720 times; one iteration is the whole round.
void hand_angle_over_every_time(benchmark::State& state) {
    for (auto _ : state) {
        for (std::int16_t hour = 0; hour < hour_count; ++hour)
            for (std::int16_t minute = 0; minute < minute_count; ++minute) {
                auto answer = velmora::solver::answer_text(velmora::solver::hand_angle(hour, minute),
                                                           velmora::runtime::Language::english());
                benchmark::DoNotOptimize(answer);
            }
    }
    state.SetItemsProcessed(state.iterations() * hour_count * minute_count);
}
BENCHMARK(hand_angle_over_every_time);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    QApplication application(argc, argv);
    velmora::runtime::set_error_reporter(
        [](const velmora::runtime::RunTimeError&, const velmora::runtime::Language&) { ++run_time_errors; });
    const std::unique_ptr<QtForm> form =
        velmora::runtime::open(velmora::app::program(), velmora::runtime::Language::english());
    main_window = form.get();
    QApplication::processEvents();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
