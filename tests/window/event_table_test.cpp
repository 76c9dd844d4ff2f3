// The event table against the form: every handler is bound to a control the window has, and the
// runtime refuses a table that names one it lacks rather than leaving a button dead.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <array>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/qt/form/qt_form.h"
#include "solver/main_handlers.h"
#include "window/main_form.h"
#include "window/main_names.h"

namespace names = velmora::window::names;

namespace {

using velmora::runtime::Binding;
using velmora::runtime::ControlKind;
using velmora::runtime::Event;
using velmora::runtime::EventArgs;
using velmora::runtime::Form;
using velmora::runtime::Language;
using velmora::runtime::MouseButton;
using velmora::runtime::QtForm;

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
    EXPECT_THROW(QtForm(velmora::window::main_form, missing_control, Language::english()), std::logic_error);
    const std::array<Binding, 1> list_click{{{names::CHour, Event::click, nothing}}};
    EXPECT_THROW(QtForm(velmora::window::main_form, list_click, Language::english()), std::logic_error);
    const std::array<Binding, 1> form_click{{{names::Main, Event::click, nothing}}};
    EXPECT_THROW(QtForm(velmora::window::main_form, form_click, Language::english()), std::logic_error);
}

// A mouse event tells its handler which button, which shift keys and where on the control, in twips
// from the control's top-left corner: 15 to a pixel, x to the right and y downwards.
std::vector<std::pair<Event, EventArgs>> delivered;
void record_down(Form&, const EventArgs& args) { delivered.emplace_back(Event::mouse_down, args); }
void record_up(Form&, const EventArgs& args) { delivered.emplace_back(Event::mouse_up, args); }

struct MousePress {
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    QPoint at;  // in pixels on the calculate button, 180 x 90
    MouseButton told_button;
    int told_shift;  // shift 1, ctrl 2, alt 4
    int told_x, told_y;
};

TEST(EventArguments, AMouseEventTellsTheButtonTheShiftKeysAndThePlaceInTwips) {
    constexpr std::array presses{
        MousePress{Qt::LeftButton, Qt::ShiftModifier, {7, 30}, MouseButton::left, 1, 105, 450},
        MousePress{Qt::RightButton, Qt::ControlModifier | Qt::AltModifier, {170, 2}, MouseButton::right, 6, 2550, 30},
        MousePress{Qt::MiddleButton, Qt::NoModifier, {0, 89}, MouseButton::middle, 0, 0, 1335},
    };
    const std::array<Binding, 2> recorders{
        {{names::Command1, Event::mouse_down, record_down}, {names::Command1, Event::mouse_up, record_up}}};
    QtForm form(velmora::window::main_form, recorders, Language::english());
    form.window()->show();
    auto* button =
        form.window()->findChild<QWidget*>(QString::fromUtf8(names::Command1.data(), names::Command1.size()));
    ASSERT_NE(button, nullptr);
    for (const MousePress& press : presses) {
        delivered.clear();
        QTest::mousePress(button, press.button, press.modifiers, press.at);
        QTest::mouseRelease(button, press.button, press.modifiers, press.at);
        ASSERT_EQ(delivered.size(), 2u) << "a press and a release at " << press.at.x() << "," << press.at.y();
        for (const auto& [event, args] : delivered) {
            EXPECT_EQ(args.button, press.told_button);
            EXPECT_EQ(args.shift, press.told_shift);
            EXPECT_EQ(args.x, press.told_x) << "x of the press at " << press.at.x() << "," << press.at.y();
            EXPECT_EQ(args.y, press.told_y) << "y of the press at " << press.at.x() << "," << press.at.y();
        }
        EXPECT_EQ(delivered[0].first, Event::mouse_down);
        EXPECT_EQ(delivered[1].first, Event::mouse_up);
    }
}

}  // namespace
