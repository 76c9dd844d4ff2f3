#include "solver/main_handlers.h"

#include <array>
#include <string_view>

#include "runtime/interface/form.h"
#include "runtime/interface/run_time_error.h"
#include "solver/explanation.h"
#include "solver/hand_angle.h"
#include "window/main_names.h"

namespace velmora::solver {

namespace {

using runtime::check;
using runtime::EventArgs;
using runtime::Form;
namespace names = window::names;

// The window opens at ten past ten.
void main_load(Form& main, const EventArgs&) {
    constexpr std::int16_t ten_oclock = 9;
    constexpr std::int16_t ten_past = 10;
    {
        const auto hours = main.drop_down_list(names::CHour);
        check(hours->set_list_index(ten_oclock));
    }
    const auto minutes = main.drop_down_list(names::CMinutes);
    check(minutes->set_list_index(ten_past));
}

// Reads both lists, works out the angle and writes the answer once, at the end, so that a failure
// on the way never leaves a partial answer. The answer explains the time it was calculated for,
// worked out only when the user asks, however the lists change meanwhile.
void command1_click(Form& main, const EventArgs&) {
    const auto hours = main.drop_down_list(names::CHour);
    const std::int16_t hour_position = check(hours->list_index());
    const auto minutes = main.drop_down_list(names::CMinutes);
    const std::int16_t minute_position = check(minutes->list_index());

    const runtime::Text answer_caption = answer_text(hand_angle(hour_position, minute_position), main.language());

    const auto answer = main.label(names::Answer);
    const ClockTime time = time_at(hour_position, minute_position);
    check(answer->set_caption(answer_caption, [time, &language = main.language()] { return explain(time, language); }));
}

// A picture button shows the picture of one of its hidden stores: the very picture object, shared.
void show_store(Form& main, std::string_view button_name, std::string_view store_name) {
    const auto button = main.image(button_name);
    const auto store = main.image(store_name);
    auto picture = check(store->picture());
    check(button->set_picture(std::move(picture)));
}

void command1_mouse_down(Form& main, const EventArgs&) { show_store(main, names::Command1, names::Image1); }
void command1_mouse_up(Form& main, const EventArgs&) { show_store(main, names::Command1, names::Normal); }
void cmd_exit_mouse_down(Form& main, const EventArgs&) { show_store(main, names::cmdExit, names::Image3); }
void cmd_exit_mouse_up(Form& main, const EventArgs&) { show_store(main, names::cmdExit, names::Image2); }

void cmd_exit_click(Form& main, const EventArgs&) { main.end_program(); }

using runtime::Event;

constexpr std::array<runtime::Binding, 7> bindings{{
    {names::Main, Event::load, main_load},
    {names::Command1, Event::click, command1_click},
    {names::Command1, Event::mouse_down, command1_mouse_down},
    {names::Command1, Event::mouse_up, command1_mouse_up},
    {names::cmdExit, Event::click, cmd_exit_click},
    {names::cmdExit, Event::mouse_down, cmd_exit_mouse_down},
    {names::cmdExit, Event::mouse_up, cmd_exit_mouse_up},
}};

}  // namespace

std::span<const runtime::Binding> main_bindings() { return bindings; }

}  // namespace velmora::solver
