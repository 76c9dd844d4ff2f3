// The event table against the form: every handler is bound to a control the window has, and the
// runtime refuses a table that names one it lacks rather than leaving a button dead.
#include <gtest/gtest.h>

#include <QApplication>
#include <array>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "runtime/form.h"
#include "solver/main_handlers.h"
#include "window/main_form.h"

namespace {

using velmora::runtime::Binding;
using velmora::runtime::ControlKind;
using velmora::runtime::Event;
using velmora::runtime::Form;

// Held against the form, not against a copy of the table: the window opens through Load, and
// every image control that shows is a picture button, sinking, rising and clicking; the lists, the
// labels and the hidden picture stores have no handlers.
TEST(EventTable, BindsLoadAndThePictureButtonsEventsOnceAndNothingElse) {
    const auto& form = velmora::window::main_form;
    std::multiset<std::pair<std::string_view, Event>> expected{{form.name, Event::load}};
    for (const auto& control : form.controls)
        if (control.kind == ControlKind::image && control.visible)
            for (const Event event : {Event::click, Event::mouse_down, Event::mouse_up})
                expected.emplace(control.name, event);
    ASSERT_EQ(expected.size(), 7u) << "Main should show two picture buttons";

    std::multiset<std::pair<std::string_view, Event>> bound;
    for (const Binding& binding : velmora::solver::main_bindings()) bound.emplace(binding.control, binding.event);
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
