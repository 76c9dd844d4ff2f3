// The window as users set up their desktops: a dark palette, the keyboard alone, the clipboard.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPalette>
#include <QTest>

#include "main_window_fixture.h"
#include "tests/support/contrast.h"
#include "tests/support/pictures.h"
#include "window/main_names.h"

namespace names = velmora::window::names;

namespace {

class Desktop : public MainWindow {
protected:
    void SetUp() override {
        MainWindow::SetUp();
        window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window(), patience_ms));
    }
    void TearDown() override {
        QApplication::setPalette(QPalette());
        MainWindow::TearDown();
    }

    bool calculate_is_sunken() const { return picture_of(names::Command1) == picture_of(names::Image1); }
};

// A dark desktop palette: light text on dark ground, as dark themes hand it out.
QPalette dark_palette() {
    QPalette palette(QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    palette.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    palette.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    return palette;
}

// The label's text is where the window with the label differs from the window without it.
velmora::contrast::TextContrast text_contrast(const QImage& with, const QImage& without, QRect area) {
    const auto at = [&area](const QImage& image) {
        return [&image, &area](int x, int y) { return luminance(image.pixel(area.left() + x, area.top() + y)); };
    };
    return velmora::contrast::text_contrast(area.width(), area.height(), at(with), at(without), [&](int x, int y) {
        return with.pixel(area.left() + x, area.top() + y) != without.pixel(area.left() + x, area.top() + y);
    });
}

TEST_F(Desktop, EveryLabelStaysReadableOnTheBackgroundUnderADarkPalette) {
    QApplication::setPalette(dark_palette());
    QCoreApplication::processEvents();
    click(names::Command1);
    ASSERT_EQ(answer(), "115 Degrees");
    // The palette reached the window: the lists, the desktop's own controls, have turned dark.
    ASSERT_LT(list(names::CHour)->palette().color(QPalette::Base).lightness(), 64);

    const QImage with = window()->grab().toImage();
    for (std::string_view name : {names::Label3, names::Label1, names::Label2, names::Answer}) {
        SCOPED_TRACE(name);
        label(name)->hide();
        const QImage without = window()->grab().toImage();
        label(name)->show();
        const velmora::contrast::TextContrast measured = text_contrast(with, without, label(name)->geometry());
        EXPECT_GT(measured.ink_pixels, 50) << "the label drew no text";
        EXPECT_GE(measured.ratio, velmora::contrast::enhanced_minimum);
    }
}

struct KeyCase {
    std::string_view what;
    std::string_view focused_list;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::string_view answer;
    int ends;
};

void PrintTo(const KeyCase& key, std::ostream* out) { *out << key.what; }

const KeyCase key_cases[] = {
    {"ReturnOnTheHours", names::CHour, Qt::Key_Return, Qt::NoModifier, "115 Degrees", 0},
    {"ReturnOnTheMinutes", names::CMinutes, Qt::Key_Return, Qt::NoModifier, "115 Degrees", 0},
    {"KeypadEnter", names::CMinutes, Qt::Key_Enter, Qt::KeypadModifier, "115 Degrees", 0},
    {"CtrlQ", names::CHour, Qt::Key_Q, Qt::ControlModifier, "", 1},
    {"Escape", names::CHour, Qt::Key_Escape, Qt::NoModifier, "", 0},
    {"CtrlReturn", names::CHour, Qt::Key_Return, Qt::ControlModifier, "", 0},
    {"AltC", names::CHour, Qt::Key_C, Qt::AltModifier, "", 0},
};

class Keys : public Desktop, public testing::WithParamInterface<KeyCase> {};

TEST_P(Keys, PressThePictureButtonTheyBelongTo) {
    const KeyCase& key = GetParam();
    list(key.focused_list)->setFocus();
    QTest::keyClick(list(key.focused_list), key.key, key.modifiers);
    // Return's click follows its release by a moment: wait for what the key is to do, and give a key
    // that is to do nothing as long to do something.
    QTest::qWait(100);
    // The expectations below judge whether it came.
    static_cast<void>(QTest::qWaitFor([&] { return answer() == key.answer && ends_asked == key.ends; }, patience_ms));
    EXPECT_EQ(answer(), key.answer);
    EXPECT_EQ(ends_asked, key.ends);
    ends_expected = key.ends;
    EXPECT_FALSE(calculate_is_sunken());
    EXPECT_EQ(list(names::CHour)->currentText().toStdString(), "10") << "the key reached the list";
    EXPECT_TRUE(errors.empty()) << errors.front().what();
}

INSTANTIATE_TEST_SUITE_P(, Keys, testing::ValuesIn(key_cases),
                         [](const auto& info) { return std::string(info.param.what); });

// A key as a listening screen reader hands it on: a copy without a time of its own, and not from the
// window system.
void send_key(QWidget* to, QEvent::Type type, bool auto_repeat) {
    QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), auto_repeat);
    QApplication::sendEvent(to, &event);
}

// The keyboard's repeats while the key is held come as a release and a press at the same moment,
// marked as repeats or, on X, not always.
TEST_F(Desktop, ReturnHoldsCalculateDownAndTheReleaseCalculatesOnce) {
    QWidget* hours = list(names::CHour);
    send_key(hours, QEvent::KeyPress, false);
    EXPECT_TRUE(calculate_is_sunken());
    for (const bool marked : {true, false, true, false}) {
        send_key(hours, QEvent::KeyRelease, marked);
        send_key(hours, QEvent::KeyPress, marked);
        QTest::qWait(50);
    }
    EXPECT_TRUE(calculate_is_sunken());
    EXPECT_EQ(answer(), "") << "calculated before the key came up";
    send_key(hours, QEvent::KeyRelease, false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer() == "115 Degrees"; }, patience_ms)) << answer();
    EXPECT_FALSE(calculate_is_sunken());
}

TEST_F(Desktop, ReturnPicksAnItemInAnOpenListAndTheNextReturnCalculates) {
    QComboBox* hours = list(names::CHour);
    hours->showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hours->view()->window(), patience_ms));
    QTest::keyClick(hours->view(), Qt::Key_Down);
    QTest::keyClick(hours->view(), Qt::Key_Return);
    EXPECT_EQ(hours->currentText().toStdString(), "11");
    EXPECT_EQ(answer(), "");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hours->view()->isVisible(); }, patience_ms));
    QTest::keyClick(hours, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer() == "85 Degrees"; }, patience_ms)) << answer();
}

TEST_F(Desktop, ScreenReadersLearnTheKeysOfThePictureButtons) {
    const std::pair<std::string_view, const char*> buttons[] = {{names::Command1, "Return"},
                                                                {names::cmdExit, "Ctrl+Q"}};
    for (const auto& [name, key] : buttons) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(widget(name));
        ASSERT_TRUE(button && button->actionInterface()) << name;
        const auto& action = QAccessibleActionInterface::pressAction();
        EXPECT_EQ(button->actionInterface()->keyBindingsForAction(action), QStringList{key}) << name;
    }
}

// Quarter past nine: the hour list stands one below ten, the minute list five above ten.
void choose_a_quarter_past_nine(QComboBox* hours, QComboBox* minutes) {
    hours->setCurrentIndex(8);
    minutes->setCurrentIndex(15);
}

class CopyKey : public Desktop, public testing::WithParamInterface<std::string_view> {};

TEST_P(CopyKey, PutsTheAnswerAsShownOnTheClipboard) {
    choose_a_quarter_past_nine(list(names::CHour), list(names::CMinutes));
    click(names::Command1);
    ASSERT_EQ(answer(), "172.5 Degrees");
    QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
    list(GetParam())->setFocus();
    QTest::keyClick(list(GetParam()), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "172.5 Degrees");
    EXPECT_EQ(list(names::CHour)->currentText().toStdString(), "9") << "the key reached the list";
    EXPECT_EQ(list(names::CMinutes)->currentText().toStdString(), "15") << "the key reached the list";
}

INSTANTIATE_TEST_SUITE_P(FocusOn, CopyKey, testing::Values(names::CHour, names::CMinutes),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(Desktop, TheCopyKeyWithNoAnswerYetLeavesTheClipboardAlone) {
    QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
    QTest::keyClick(list(names::CHour), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "held before");
    EXPECT_EQ(answer(), "");
}

// What the pointer resting on a picture button shows, and what a screen reader hears of it.
TEST_F(Desktop, EachPictureButtonNamesWhatItDoesAndItsKeyInItsTooltipAndDescription) {
    const std::pair<std::string_view, std::string_view> buttons[] = {{names::Command1, "Calculate (Return)"},
                                                                     {names::cmdExit, "Exit (Ctrl+Q)"}};
    for (const auto& [name, text] : buttons) {
        EXPECT_EQ(widget(name)->toolTip().toStdString(), text) << name;
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(widget(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(QAccessible::Description).toStdString(), text) << name;
    }
    for (std::string_view store : {names::Normal, names::Image1, names::Image2, names::Image3})
        EXPECT_TRUE(widget(store)->toolTip().isEmpty()) << store << " is a hidden store, yet has a tooltip";
}

// A title bar that the program draws itself, as on some Wayland desktops, offers to maximise it.
TEST_F(Desktop, AskedToMaximiseTheWindowKeepsItsSize) {
    const QSize size = window()->size();
    window()->setWindowState(Qt::WindowMaximized);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window()->isMaximized());
    EXPECT_EQ(window()->size(), size);
}

}  // namespace
