// The event table against the form: every handler is bound to a control the window has, and the
// runtime refuses a table that names one it lacks rather than leaving a button dead.
#include <gtest/gtest.h>

#include <QApplication>
#include <array>
#include <set>
#include <stdexcept>

#include "runtime/form.h"
#include "solver/main_handlers.h"
#include "window/main_form.h"

namespace {

using velmora::runtime::Binding;
using velmora::runtime::Event;
using velmora::runtime::Form;

TEST(EventTable, BindsEachHandledEventOfMainOnce) {
    std::set<std::pair<std::string_view, Event>> bound;
    for (const Binding& binding : velmora::solver::main_bindings())
        EXPECT_TRUE(bound.emplace(binding.control, binding.event).second) << binding.control << " is bound twice";
    const std::set<std::pair<std::string_view, Event>> expected{
        {"Main", Event::load},         {"Command1", Event::click}, {"Command1", Event::mouse_down},
        {"Command1", Event::mouse_up}, {"cmdExit", Event::click},  {"cmdExit", Event::mouse_down},
        {"cmdExit", Event::mouse_up}};
    EXPECT_EQ(bound, expected);
}

void nothing(Form&, const velmora::runtime::EventArgs&) {}

TEST(EventTable, AFormRefusesHandlersForControlsOrEventsItLacks) {
    const std::array<Binding, 1> missing_control{{{"Command2", Event::click, nothing}}};
    EXPECT_THROW(Form(velmora::window::main_form, missing_control), std::logic_error);
    const std::array<Binding, 1> list_click{{{"CHour", Event::click, nothing}}};
    EXPECT_THROW(Form(velmora::window::main_form, list_click), std::logic_error);
    const std::array<Binding, 1> form_click{{{"Main", Event::click, nothing}}};
    EXPECT_THROW(Form(velmora::window::main_form, form_click), std::logic_error);
}

}  // namespace
