// Regression guards for a click on Calculate: the whole path in-process, from the runtime's event
// delivery through the handler to the answer label, and the calculation alone over every time the
// two lists can show.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "bench/main_window.h"
#include "solver/hand_angle.h"

namespace velmora::bench {
namespace {

using runtime::Event;

constexpr int hour_count = 12;
constexpr int minute_count = 60;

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
}  // namespace velmora::bench

int main(int argc, char** argv) { return velmora::bench::run_on_main_window(argc, argv); }
