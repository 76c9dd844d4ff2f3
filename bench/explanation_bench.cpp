// The time from asking for the answer's explanation to the explanation drawn: the help key pressed,
// the explanation worked out, laid out and placed beside the window, and painted, dial and words.
// The first request, which also makes the explanation's window, is timed apart from the later ones.
// Run it on a screen of a classroom's projector at each scale (bench/run does).

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <memory>

#include "bench/main_window.h"

namespace velmora::bench {
namespace {

using runtime::Event;

QWidget* explanation() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("explanation")) return widget;
    return nullptr;
}

void calculate(int hour_position, int minute_position) {
    list(names::CHour)->setCurrentIndex(hour_position);
    list(names::CMinutes)->setCurrentIndex(minute_position);
    main_window->deliver(names::Command1, Event::click);
}

// The help key is pressed, and the explanation is painted before the request returns.
void ask_and_draw() {
    QTest::keyClick(list(names::CHour), Qt::Key_F1);
    explanation()->repaint();
}

void close_it() { QTest::keyClick(list(names::CHour), Qt::Key_Escape); }

// Stops a benchmark whose request no longer shows what it should.
void check_shown(benchmark::State& state, const char* time) {
    const QWidget* shown = explanation();
    const auto* first_step = shown ? shown->findChild<QLabel*>("step") : nullptr;
    if (run_time_errors == 0 && first_step && shown->isVisible() && first_step->text().contains(QLatin1String(time)))
        return;
    state.SkipWithError((std::string("the explanation of ") + time + " did not show").c_str());
}

void first_request_to_explanation_drawn(benchmark::State& state) {
    calculate(8, 15);
    for (auto _ : state) ask_and_draw();
    check_shown(state, "9:15");
    close_it();
}
BENCHMARK(first_request_to_explanation_drawn)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMicrosecond);

// Each request after a new calculation, so that each explanation is worked out afresh.
void request_to_explanation_drawn(benchmark::State& state) {
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        close_it();
        calculate(next / 60 % 12, next % 60);
        ++next;
        state.ResumeTiming();
        ask_and_draw();
    }
    close_it();
    calculate(2, 45);
    ask_and_draw();
    check_shown(state, "3:45");
    close_it();
}
BENCHMARK(request_to_explanation_drawn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) { return velmora::bench::run_on_main_window(argc, argv); }
