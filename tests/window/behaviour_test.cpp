// The window in use: clicks, presses and the keyboard, driven as a person drives them.
#include <QImage>
#include <QTest>

#include "main_window_fixture.h"
#include "runtime/test_seam.h"

namespace {

using velmora::runtime::Picture;
using velmora::runtime::Ref;

class MainWindowInUse : public MainWindow {
protected:
    void SetUp() override {
        MainWindow::SetUp();
        velmora::runtime::test_seam::intercept_end([this] { ++ends_asked; });
    }
    void TearDown() override {
        velmora::runtime::test_seam::intercept_end(nullptr);
        MainWindow::TearDown();
    }

    Ref<Picture> picture_of(const char* name) const { return *form->image(name)->picture(); }

    int ends_asked = 0;
};

TEST_F(MainWindowInUse, AFirstClickShowsTheAngleAtTenPastTen) {
    click("Command1");
    EXPECT_EQ(answer(), "115 Degrees");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MainWindowInUse, ChoosingAnotherTimeChangesNothingUntilTheNextClick) {
    click("Command1");
    QTest::keyClick(list("CHour"), Qt::Key_Up);  // 9 o'clock
    list("CMinutes")->setFocus();
    QTest::keyClicks(list("CMinutes"), "15");
    ASSERT_EQ(list("CHour")->currentText().toStdString(), "9");
    ASSERT_EQ(list("CMinutes")->currentText().toStdString(), "15");
    EXPECT_EQ(answer(), "115 Degrees");
    click("Command1");
    EXPECT_EQ(answer(), "172.5 Degrees");
}

TEST_F(MainWindowInUse, OnlyALeftClickCalculates) {
    click("Command1", Qt::RightButton);
    click("Command1", Qt::MiddleButton);
    EXPECT_EQ(answer(), "");
}

struct PictureButton {
    const char* button;
    const char* pressed_store;
    const char* released_store;
};

constexpr PictureButton picture_buttons[] = {{"Command1", "Image1", "Normal"}, {"cmdExit", "Image3", "Image2"}};

TEST_F(MainWindowInUse, EachButtonStartsWithACopyOfItsReleasedPicture) {
    for (const auto& [button, pressed, released] : picture_buttons) {
        EXPECT_NE(picture_of(button), picture_of(released)) << button << " shares its store's object at start";
        EXPECT_EQ(picture_of(button)->image(1.0), picture_of(released)->image(1.0)) << button;
        EXPECT_NE(picture_of(button)->image(1.0), picture_of(pressed)->image(1.0)) << button;
    }
}

// Any mouse button, with any shift key, sinks the button to the very picture of its store while it
// is held, and the release raises it again.
TEST_F(MainWindowInUse, APressSinksTheButtonAndTheReleaseRaisesIt) {
    const Qt::MouseButton mouse_buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const Qt::KeyboardModifiers shift_states[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                                  Qt::AltModifier, Qt::ShiftModifier | Qt::ControlModifier};
    for (const auto& [button, pressed, released] : picture_buttons) {
        for (const Qt::MouseButton mouse_button : mouse_buttons) {
            for (const Qt::KeyboardModifiers shift : shift_states) {
                QTest::mousePress(widget(button), mouse_button, shift, QPoint(70, 40));
                EXPECT_EQ(picture_of(button), picture_of(pressed)) << button << " " << mouse_button;
                QTest::mouseRelease(widget(button), mouse_button, shift, QPoint(70, 40));
                EXPECT_EQ(picture_of(button), picture_of(released)) << button << " " << mouse_button;
            }
        }
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(MainWindowInUse, TheStoresKeepTheirPicturesThroughManyPresses) {
    const char* stores[] = {"Normal", "Image1", "Image2", "Image3"};
    std::vector<Ref<Picture>> before;
    for (const char* store : stores) before.push_back(picture_of(store));
    for (int round = 0; round < 200; ++round)
        for (const auto& entry : picture_buttons) click(entry.button);
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(picture_of(stores[i]), before[i]) << stores[i];
    // Shared by its store, the button showing it, and this test: nothing else holds on.
    EXPECT_EQ(before[0].use_count(), 3);
    EXPECT_EQ(before[2].use_count(), 3);
}

TEST_F(MainWindowInUse, ALeftClickOnExitEndsTheProgram) {
    click("cmdExit", Qt::RightButton);
    EXPECT_EQ(ends_asked, 0);
    click("cmdExit");
    EXPECT_EQ(ends_asked, 1);
}

}  // namespace
