// The window in use: clicks, presses and the keyboard, driven as a person drives them.
#include <QImage>
#include <QTest>
#include <algorithm>
#include <string_view>

#include "main_window_fixture.h"
#include "window/main_names.h"

namespace names = velmora::window::names;

namespace {

using velmora::runtime::Picture;
using velmora::runtime::Ref;

using MainWindowInUse = MainWindow;

TEST_F(MainWindowInUse, AFirstClickShowsTheAngleAtTenPastTen) {
    click(names::Command1);
    EXPECT_EQ(answer(), "115 Degrees");
    EXPECT_TRUE(errors.empty()) << errors.front().what();
}

TEST_F(MainWindowInUse, ChoosingAnotherTimeChangesNothingUntilTheNextClick) {
    click(names::Command1);
    QTest::keyClick(list(names::CHour), Qt::Key_Up);  // 9 o'clock
    list(names::CMinutes)->setFocus();
    QTest::keyClicks(list(names::CMinutes), "15");
    ASSERT_EQ(list(names::CHour)->currentText().toStdString(), "9");
    ASSERT_EQ(list(names::CMinutes)->currentText().toStdString(), "15");
    EXPECT_EQ(answer(), "115 Degrees");
    click(names::Command1);
    EXPECT_EQ(answer(), "172.5 Degrees");
}

TEST_F(MainWindowInUse, OnlyALeftClickCalculates) {
    click(names::Command1, Qt::RightButton);
    click(names::Command1, Qt::MiddleButton);
    EXPECT_EQ(answer(), "");
}

TEST_F(MainWindowInUse, EachButtonStartsWithACopyOfItsReleasedPicture) {
    for (const auto& button : picture_buttons) {
        EXPECT_NE(picture_of(button.control), picture_of(button.released_store))
            << button.control << " shares its store's object at start";
        EXPECT_EQ(picture_of(button.control)->image(1.0), picture_of(button.released_store)->image(1.0))
            << button.control;
        EXPECT_NE(picture_of(button.control)->image(1.0), picture_of(button.pressed_store)->image(1.0))
            << button.control;
    }
}

// Any mouse button, with any shift key, sinks the button to the very picture of its store while it
// is held, and the release lets it rise again.
TEST_F(MainWindowInUse, APressSinksTheButtonAndTheReleaseRaisesIt) {
    const Qt::MouseButton mouse_buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const Qt::KeyboardModifiers shift_states[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                                  Qt::AltModifier, Qt::ShiftModifier | Qt::ControlModifier};
    for (const auto& button : picture_buttons) {
        for (const Qt::MouseButton mouse_button : mouse_buttons) {
            for (const Qt::KeyboardModifiers shift : shift_states) {
                QTest::mousePress(widget(button.control), mouse_button, shift, QPoint(70, 40));
                EXPECT_EQ(picture_of(button.control), picture_of(button.pressed_store))
                    << button.control << " " << mouse_button;
                QTest::mouseRelease(widget(button.control), mouse_button, shift, QPoint(70, 40));
                EXPECT_EQ(picture_of(button.control), picture_of(button.released_store))
                    << button.control << " " << mouse_button;
            }
        }
    }
    EXPECT_TRUE(errors.empty());
    ends_expected = static_cast<int>(std::size(shift_states));  // each left click on Exit
}

TEST_F(MainWindowInUse, ALeftClickOnExitEndsTheProgram) {
    click(names::cmdExit, Qt::RightButton);
    EXPECT_EQ(ends_asked, 0);
    click(names::cmdExit);
    EXPECT_EQ(ends_asked, 1);
    ends_expected = 1;
}

// Where a left press on a picture button is let go: the button has the mouse until then, so the
// release reaches it wherever it happens, but only a release on the button itself is a click.
struct Release {
    std::string_view pressed;
    std::string_view released_over;  // another control, or empty for a corner of the window
};

constexpr Release releases_off_the_button[] = {
    {names::Command1, {}},
    {names::Command1, names::cmdExit},
    {names::cmdExit, {}},
    {names::cmdExit, names::Command1},
};

TEST_F(MainWindowInUse, ALeftPressLetGoOffTheButtonSinksAndRaisesItButMakesNoClick) {
    for (const auto& [pressed, released_over] : releases_off_the_button) {
        SCOPED_TRACE(testing::Message() << pressed << " let go over "
                                        << (released_over.empty() ? "a corner" : released_over));
        const auto& button =
            *std::ranges::find(picture_buttons, std::string_view(pressed), &velmora::button_design::Button::control);
        // The window's top-left pixel lies on no control.
        const QPoint target = released_over.empty() ? QPoint(1, 1) : widget(released_over)->geometry().center();
        const QPoint off_the_button = widget(pressed)->mapFrom(window(), target);
        ASSERT_FALSE(widget(pressed)->rect().contains(off_the_button));

        QTest::mousePress(widget(pressed), Qt::LeftButton, {}, QPoint(80, 45));
        EXPECT_EQ(picture_of(pressed), picture_of(button.pressed_store));
        QTest::mouseMove(widget(pressed), off_the_button);
        QTest::mouseRelease(widget(pressed), Qt::LeftButton, {}, off_the_button);
        EXPECT_EQ(picture_of(pressed), picture_of(button.released_store));
    }
    EXPECT_EQ(answer(), "") << "a release off Calculate calculated";
    EXPECT_EQ(ends_asked, 0) << "a release off Exit ended the program";
    EXPECT_TRUE(errors.empty());
}

}  // namespace
