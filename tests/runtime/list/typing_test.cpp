// Digits typed on a bare list, as a user with a screen reader types them: the reader listens to the
// keyboard, and each key reaches the list as the reader's bridge hands it on, a copy without a time
// of its own. The time between the digits is the program's own clock, which the test moves.
//
// Qt's bridge to the screen reader is made only on a real display, never on the offscreen one these
// tests run on; the real window meets a listening reader in tests/accessibility.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <chrono>
#include <string>
#include <vector>

#include "runtime/qt/list/drop_down.h"
#include "tests/support/patience.h"

namespace velmora::runtime {
namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock::time_point;

// A list's items are numbers from first to last, written in the keyboard's digits or, as Egypt
// writes them, in Arabic-Indic ones.
enum class Digits { keyboard, arabic_indic };

QString written(int number, Digits digits) {
    QString text = QString::number(number);
    if (digits == Digits::arabic_indic)
        for (QChar& character : text) character = QChar(0x0660 + character.digitValue());
    return text;
}

// A key as a listening screen reader hands it on to the program: no time of its own, and not from
// the window system. A key's code names the digit whatever digits its text is written in.
void type(QWidget* target, int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
          quint64 timestamp = 0) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        event.setTimestamp(timestamp);
        QApplication::sendEvent(target, &event);
    }
}

void type_digit(QWidget* target, char digit, Digits digits = Digits::keyboard,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    type(target, Qt::Key_0 + (digit - '0'), written(digit - '0', digits), modifiers);
}

class TypedOnABareList : public testing::Test {
protected:
    void fill(int first, int last, Digits digits = Digits::keyboard) {
        list->clear();
        for (int number = first; number <= last; ++number) list->addItem(written(number, digits));
        first_ = first;
    }

    // The number the list shows, read from the item picked.
    int shown() const { return list->currentIndex() + first_; }
    void show(int number) { list->setCurrentIndex(number - first_); }

    // Moves the program's clock on, past any number typed before unless told otherwise.
    void wait(std::chrono::milliseconds pause = 1min) { now += pause; }

    Time now = Time{} + 1h;
    QWidget window;
    DropDown* list = new DropDown(&window, [this] { return now; });

private:
    int first_ = 0;
};

struct Typed {
    char digit;
    int at;  // on the program's clock, in milliseconds after the typing began
};

TEST_F(TypedOnABareList, DigitsPickTheNumberTheySpellAsItIsRead) {
    const struct {
        int first, last;  // a minute list or an hour list
        int from;         // the number shown before typing
        std::vector<Typed> keys;
        int picked;
    } cases[] = {
        {0, 59, 16, {{'4', 0}}, 4},
        {0, 59, 16, {{'4', 0}, {'5', 900}}, 45},
        {0, 59, 16, {{'4', 0}, {'5', 1000}}, 45},  // a second apart still goes on
        {0, 59, 16, {{'4', 0}, {'5', 1001}}, 5},   // more than a second apart: two numbers
        {0, 59, 16, {{'4', 0}, {'4', 2000}, {'5', 2100}}, 45},
        {0, 59, 16, {{'0', 0}, {'4', 100}}, 4},
        {0, 59, 16, {{'0', 0}}, 0},
        {0, 59, 16, {{'7', 0}, {'7', 100}}, 7},  // 77 is no minute: the second 7 starts anew
        {0, 59, 16, {{'1', 0}, {'0', 100}}, 10},
        {0, 59, 16, {{'5', 0}, {'9', 100}}, 59},
        {0, 59, 16, {{'6', 0}, {'0', 100}}, 0},  // 60 is no minute
        {0, 59, 16, {{'1', 0}, {'2', 100}, {'3', 200}}, 3},
        {0, 59, 16, {{'0', 0}, {'0', 100}, {'8', 200}}, 8},
        {1, 12, 10, {{'1', 0}}, 1},
        {1, 12, 10, {{'1', 0}, {'2', 100}}, 12},
        {1, 12, 10, {{'1', 0}, {'3', 100}}, 3},  // 13 is no hour
        {1, 12, 10, {{'0', 0}}, 10},             // 0 is no hour: the list stays
        {1, 12, 10, {{'0', 0}, {'4', 100}}, 4},
        {1, 12, 9, {{'1', 0}, {'0', 100}}, 10},
    };
    // Items in the keyboard's digits typed with them; items in Arabic-Indic digits typed with the
    // keyboard's digits and with the language's own.
    const std::pair<Digits, Digits> ways[] = {{Digits::keyboard, Digits::keyboard},
                                              {Digits::arabic_indic, Digits::keyboard},
                                              {Digits::arabic_indic, Digits::arabic_indic}};
    for (const auto& [items, typed_in] : ways) {
        for (const auto& [first, last, from, keys, picked] : cases) {
            fill(first, last, items);
            show(from);
            wait();
            const Time start = now;
            std::string typed;
            for (const auto& [digit, at] : keys) {
                now = start + std::chrono::milliseconds(at);
                type_digit(list, digit, typed_in);
                typed += std::string(1, digit) + "@" + std::to_string(at) + "ms ";
            }
            EXPECT_EQ(list->currentText().toStdString(), written(picked, items).toStdString())
                << first << "-" << last << " from " << from << ", typed " << typed
                << (typed_in == Digits::keyboard ? "in the keyboard's digits" : "in Arabic-Indic digits")
                << (items == Digits::keyboard ? " on items in the keyboard's digits" : " on Arabic-Indic items");
        }
    }
}

// The window system's time on a key, where it comes, says nothing of how long the user paused.
TEST_F(TypedOnABareList, TheTimeBetweenDigitsIsTheProgramsOwnNotTheKeys) {
    fill(0, 59);
    show(16);
    type(list, Qt::Key_4, QStringLiteral("4"), Qt::NoModifier, 10'000);
    wait(200ms);
    type(list, Qt::Key_5, QStringLiteral("5"), Qt::NoModifier, 90'000);
    EXPECT_EQ(shown(), 45) << "the keys' times were a minute and a half apart, the program's clock 200 ms";

    wait();
    type(list, Qt::Key_4, QStringLiteral("4"), Qt::NoModifier, 100'000);
    wait(2s);
    type(list, Qt::Key_5, QStringLiteral("5"), Qt::NoModifier, 100'100);
    EXPECT_EQ(shown(), 5) << "the keys' times were 100 ms apart, the program's clock two seconds";
}

// Where the layout types a digit with Shift (as French keyboards do) or AltGr, the user presses and
// lets go of the modifier around each digit; a modifier alone is no key of the number.
TEST_F(TypedOnABareList, AModifierNeitherEndsANumberNorPicks) {
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers digits_with = Qt::NoModifier;
    } modifiers[] = {
        {"Shift", Qt::Key_Shift, Qt::ShiftModifier},
        {"AltGr", Qt::Key_AltGr, Qt::GroupSwitchModifier},
        {"the fifth level's shift, which Qt cannot name", 0},
        {"Control", Qt::Key_Control},
        {"Alt", Qt::Key_Alt},
        {"Meta", Qt::Key_Meta},
        {"Super", Qt::Key_Super_L},
        {"Mode switch", Qt::Key_Mode_switch},
        {"Caps Lock", Qt::Key_CapsLock},
        {"Num Lock", Qt::Key_NumLock},
    };
    fill(0, 59);
    for (const auto& [name, key, digits_with] : modifiers) {
        show(16);
        wait();
        type(list, key, {});
        EXPECT_EQ(shown(), 16) << name << " alone picked";
        type_digit(list, '4', Digits::keyboard, digits_with);
        type(list, key, {});
        type_digit(list, '5', Digits::keyboard, digits_with);
        EXPECT_EQ(shown(), 45) << name << " between 4 and 5";
    }
}

// Any other key ends the number and does what the list does with it; a digit with Control is a
// shortcut, no digit.
TEST_F(TypedOnABareList, AnotherKeyEndsTheNumber) {
    fill(0, 59);
    const struct {
        const char* name;
        int key;
        QString text;
        Qt::KeyboardModifiers modifiers;
        int picked;
    } others[] = {
        {"Down", Qt::Key_Down, {}, Qt::NoModifier, 2},  // 1, then the item below it, then 2
        {"the letter a", Qt::Key_A, QStringLiteral("a"), Qt::NoModifier, 2},
        {"Control+3", Qt::Key_3, QStringLiteral("3"), Qt::ControlModifier, 2},
    };
    for (const auto& [name, key, text, modifiers, picked] : others) {
        show(16);
        wait();
        type_digit(list, '1');
        type(list, key, text, modifiers);
        type_digit(list, '2');
        EXPECT_EQ(shown(), picked) << "1, " << name << ", 2";
    }
}

// In the open list the digits move the highlight; Return or Space picks it and closes the list.
TEST_F(TypedOnABareList, DigitsInTheOpenListHighlightTheNumberForAPick) {
    fill(0, 59);
    window.show();
    for (const Qt::Key pick : {Qt::Key_Return, Qt::Key_Space}) {
        show(16);
        wait();
        list->showPopup();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->view()->window(), patience_ms));
        type_digit(list->view(), '4');
        type_digit(list->view(), '5');
        EXPECT_EQ(list->view()->currentIndex().row(), 45);
        EXPECT_EQ(shown(), 16) << "a highlight is no pick";
        QTest::keyClick(list->view(), pick);
        EXPECT_FALSE(list->view()->isVisible()) << "key " << pick;
        EXPECT_EQ(shown(), 45) << "key " << pick;
    }
}

}  // namespace
}  // namespace velmora::runtime
