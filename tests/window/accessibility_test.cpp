// The window as a screen reader finds it through Qt's accessibility interfaces: what each control
// is called and what it holds, and the picture buttons pressed as a screen reader presses them.
#include <QAccessible>
#include <algorithm>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "tests/support/test_seam.h"
#include "window/main_names.h"

namespace names = velmora::window::names;

namespace {

using velmora::runtime::FailedCall;
using velmora::runtime::Interface;
using velmora::runtime::Operation;
using velmora::runtime::Status;
namespace test_seam = velmora::test_seam;

class ScreenReader : public MainWindow {
protected:
    QAccessibleInterface* accessible(std::string_view name) const {
        return QAccessible::queryAccessibleInterface(widget(name));
    }
    void press(std::string_view button) const {
        accessible(button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
};

std::string text_of(QAccessibleInterface* found, QAccessible::Text text) { return found->text(text).toStdString(); }

std::string caption_of(QAccessibleInterface* found) {
    QAccessibleTextInterface* text = found->textInterface();
    return text ? text->text(0, text->characterCount()).toStdString() : "(no text interface)";
}

TEST_F(ScreenReader, EachPictureButtonIsAPushButtonNamedByItsWordThatTakesNoFocus) {
    for (const auto& button : picture_buttons) {
        QAccessibleInterface* found = accessible(button.control);
        ASSERT_NE(found, nullptr) << button.control;
        EXPECT_EQ(found->role(), QAccessible::PushButton) << button.control;
        EXPECT_EQ(text_of(found, QAccessible::Name), button.word);
        ASSERT_NE(found->actionInterface(), nullptr) << button.control;
        EXPECT_EQ(found->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()})
            << button.control;
        EXPECT_FALSE(found->state().focusable) << button.control;
        EXPECT_EQ(widget(button.control)->focusPolicy(), Qt::NoFocus) << button.control;
    }
}

// Screen readers that list a window's buttons would list the hidden stores as buttons without a
// name; the window holds only the controls that can be seen.
TEST_F(ScreenReader, ThePictureStoresAreNotInTheWindowAndOfferNothingToPress) {
    QAccessibleInterface* form = QAccessible::queryAccessibleInterface(window());
    std::vector<std::string> held;
    for (int i = 0; i < form->childCount(); ++i) {
        ASSERT_NE(form->child(i), nullptr) << i;
        held.push_back(form->child(i)->object()->objectName().toStdString());
        EXPECT_EQ(form->indexOfChild(form->child(i)), i);
    }
    std::ranges::sort(held);
    const std::string_view shown[] = {names::Answer, names::CHour,  names::CMinutes, names::Command1,
                                      names::Label1, names::Label2, names::Label3,   names::cmdExit};
    EXPECT_EQ(held, std::vector<std::string>(std::begin(shown), std::end(shown)));
    for (std::string_view store : {names::Normal, names::Image1, names::Image2, names::Image3}) {
        QAccessibleInterface* found = accessible(store);
        ASSERT_NE(found, nullptr) << store;
        EXPECT_EQ(form->indexOfChild(found), -1) << store;
        EXPECT_TRUE(found->actionInterface()->actionNames().isEmpty()) << store;
    }
}

TEST_F(ScreenReader, PressingCalculateShowsTheAngleAndLeavesTheButtonRaised) {
    press(names::Command1);
    EXPECT_EQ(answer(), "115 Degrees");
    // At start the button shows a copy of its released picture; only MouseUp hands it the store's own.
    EXPECT_EQ(picture_of(names::Command1), picture_of(names::Normal));
    EXPECT_TRUE(errors.empty()) << errors.front().what();
}

TEST_F(ScreenReader, PressingExitEndsTheProgram) {
    press(names::cmdExit);
    EXPECT_EQ(ends_asked, 1);
    ends_expected = 1;
    EXPECT_EQ(picture_of(names::cmdExit), picture_of(names::Image2));
}

// A store made to fail its picture read shows that the press reached the handler that reads it:
// the pressed store is read by MouseDown, the released one by MouseUp.
TEST_F(ScreenReader, APressRunsMouseDownAndMouseUpOfTheButton) {
    for (const auto& button : picture_buttons) {
        for (std::string_view store : {button.pressed_store, button.released_store}) {
            errors.clear();
            test_seam::make_fail(store, Operation::get_picture);
            press(button.control);
            test_seam::clear_failures();
            EXPECT_EQ(failed_calls(),
                      (std::vector<FailedCall>{{std::string(store), Interface::image, Operation::get_picture,
                                                Status::invalid_property_value}}))
                << button.control << " pressed with " << store << " failing";
        }
    }
    ends_expected = 2;  // each press of Exit, whichever store failed
}

TEST_F(ScreenReader, EachListIsLabelledByTheLabelBesideItAndReportsItsSelection) {
    const struct {
        std::string_view list;
        std::string_view label;
        std::string_view label_name;
    } lists[] = {{names::CHour, names::Label1, "Hours"}, {names::CMinutes, names::Label2, "Minutes"}};
    for (const auto& [list, label, label_name] : lists) {
        QAccessibleInterface* found = accessible(list);
        ASSERT_NE(found, nullptr) << list;
        EXPECT_EQ(found->role(), QAccessible::ComboBox) << list;
        EXPECT_EQ(widget(list)->accessibleName().toStdString(), label_name);
        const auto labelled_by = found->relations(QAccessible::Label);
        ASSERT_EQ(labelled_by.size(), 1) << list;
        EXPECT_EQ(text_of(labelled_by[0].first, QAccessible::Name), label_name);
        const auto labels = accessible(label)->relations(QAccessible::Labelled);
        ASSERT_EQ(labels.size(), 1) << label;
        EXPECT_EQ(labels[0].first, found) << label;
        EXPECT_EQ(text_of(found, QAccessible::Value), "10") << list;
        // Where a screen reader finds no selection, it reads a combo box's value from its text.
        EXPECT_EQ(caption_of(found), "10") << list;
    }
    list(names::CHour)->setCurrentIndex(8);
    EXPECT_EQ(caption_of(accessible(names::CHour)), "9");
}

// The answer is a status, which screen readers speak as it changes; the other labels are text.
TEST_F(ScreenReader, EachLabelReadsAsItsCaption) {
    const struct {
        std::string_view label;
        std::string_view name;
        std::string_view caption;
        QAccessible::Role role;
    } labels[] = {{names::Label1, "Hours", "Hours", QAccessible::StaticText},
                  {names::Label2, "Minutes", "Minutes", QAccessible::StaticText},
                  {names::Label3, "Velmora", "Velmora", QAccessible::StaticText},
                  {names::Answer, names::Answer, "", QAccessible::StatusBar}};
    for (const auto& [label, name, caption, role] : labels) {
        QAccessibleInterface* found = accessible(label);
        ASSERT_NE(found, nullptr) << label;
        EXPECT_EQ(found->role(), role) << label;
        EXPECT_EQ(text_of(found, QAccessible::Name), name);
        EXPECT_EQ(caption_of(found), caption) << label;
    }
}

TEST_F(ScreenReader, TheAnswerReadsAsEachNewCaption) {
    click(names::Command1);
    EXPECT_EQ(caption_of(accessible(names::Answer)), "115 Degrees");
    list(names::CHour)->setCurrentIndex(8);
    list(names::CMinutes)->setCurrentIndex(15);
    click(names::Command1);
    EXPECT_EQ(caption_of(accessible(names::Answer)), "172.5 Degrees");
    EXPECT_EQ(text_of(accessible(names::Answer), QAccessible::Name), names::Answer);
    // What a screen reader speaks when the answer is written: its notice, named by the caption.
    ASSERT_EQ(accessible(names::Answer)->childCount(), 1);
    QAccessibleInterface* notice = accessible(names::Answer)->child(0);
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    EXPECT_EQ(text_of(notice, QAccessible::Name), "172.5 Degrees");
    EXPECT_EQ(notice->parent(), accessible(names::Answer));
}

TEST_F(ScreenReader, TheWindowIsNamedByItsTitleAndHoldsTheControls) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(window());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->role(), QAccessible::Window);
    EXPECT_EQ(found->text(QAccessible::Name), window()->windowTitle());
    EXPECT_TRUE(found->text(QAccessible::Name).startsWith(QStringLiteral("Velmora")));
    for (std::string_view control : {names::Command1, names::cmdExit, names::CHour, names::CMinutes, names::Answer})
        EXPECT_GE(found->indexOfChild(accessible(control)), 0) << control;
}

}  // namespace
