// Digits typed on the lists make the number they spell, as a user reads it, in the user's language:
// run once in English and once under ar_EG.UTF-8, where the lists show Arabic-Indic digits and both
// the keyboard's digits and the language's own are typed.
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QTest>
#include <cstdlib>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "window/main_names.h"

namespace names = velmora::window::names;

namespace {

// Key times as the window system gives them, in milliseconds: a digit within a second of the one
// before continues the number.
struct Typed {
    char digit;
    unsigned long at;
};

// The locale the typing is tried in, as LC_ALL takes it: the test's TYPED_IN, English without it.
std::string typed_in() {
    const char* locale = std::getenv("TYPED_IN");
    return locale && *locale ? locale : "C.UTF-8";
}

bool in_arabic() { return typed_in().starts_with("ar"); }

// A number as the lists write it: Egypt writes Arabic-Indic digits.
QString written(int number) {
    QString text = QString::number(number);
    if (in_arabic())
        for (QChar& character : text) character = QChar(0x0660 + character.digitValue());
    return text;
}

QString as_typed(char digit, bool in_the_languages_digits) {
    return in_the_languages_digits ? QString(QChar(0x0660 + (digit - '0'))) : QString(QChar(digit));
}

// Each typing starts a minute after the one before, so that no number goes on from the last,
// unless it is to go on.
void type_into(QWidget* target, const std::vector<Typed>& keys, bool in_the_languages_digits, bool goes_on = false) {
    static unsigned long minute_of_typing = 0;
    if (!goes_on) minute_of_typing += 60'000;
    for (auto [digit, at] : keys) {
        at += minute_of_typing;
        const QString text = as_typed(digit, in_the_languages_digits);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (digit - '0'), Qt::NoModifier, text);
        press.setTimestamp(at);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_0 + (digit - '0'), Qt::NoModifier, text);
        release.setTimestamp(at);
        QApplication::sendEvent(target, &release);
    }
}

using TypedNumbers = MainWindow;

// Without it the Arabic run would test English again.
TEST_F(TypedNumbers, TheListsShowTheLanguagesDigits) {
    EXPECT_EQ(list(names::CMinutes)->itemText(45), in_arabic() ? QStringLiteral("٤٥") : QStringLiteral("45"));
    EXPECT_EQ(list(names::CHour)->itemText(11), in_arabic() ? QStringLiteral("١٢") : QStringLiteral("12"));
}

TEST_F(TypedNumbers, DigitsPickTheNumberTheySpell) {
    const struct {
        std::string_view list;
        int from;  // the number shown before typing
        std::vector<Typed> keys;
        int picked;
    } cases[] = {
        {names::CMinutes, 16, {{'4', 1000}}, 4},
        {names::CMinutes, 16, {{'4', 1000}, {'5', 1900}}, 45},
        {names::CMinutes, 16, {{'4', 1000}, {'5', 2001}}, 5},  // more than a second apart: two numbers
        {names::CMinutes, 16, {{'0', 1000}, {'4', 1100}}, 4},
        {names::CMinutes, 16, {{'0', 1000}}, 0},
        {names::CMinutes, 16, {{'7', 1000}, {'7', 1100}}, 7},  // 77 is no minute: the second 7 starts anew
        {names::CMinutes, 16, {{'1', 1000}, {'0', 1100}}, 10},
        {names::CMinutes, 16, {{'2', 1000}, {'0', 1100}}, 20},
        {names::CMinutes, 16, {{'3', 1000}, {'0', 1100}}, 30},
        {names::CMinutes, 16, {{'5', 1000}, {'9', 1100}}, 59},
        {names::CMinutes, 16, {{'6', 1000}, {'0', 1100}}, 0},  // 60 is no minute
        {names::CMinutes, 16, {{'1', 1000}, {'2', 1100}, {'3', 1200}}, 3},
        {names::CMinutes, 16, {{'0', 1000}, {'0', 1100}, {'8', 1200}}, 8},
        {names::CHour, 10, {{'1', 1000}}, 1},
        {names::CHour, 10, {{'1', 1000}, {'2', 1100}}, 12},
        {names::CHour, 10, {{'1', 1000}, {'3', 1100}}, 3},  // 13 is no hour
        {names::CHour, 10, {{'0', 1000}}, 10},              // 0 is no hour: the list stays
        {names::CHour, 10, {{'0', 1000}, {'4', 1100}}, 4},
        {names::CHour, 9, {{'1', 1000}, {'0', 1100}}, 10},
        {names::CHour, 10, {{'7', 1000}, {'7', 1100}}, 7},
    };
    for (const bool in_the_languages_digits : {false, true}) {
        if (in_the_languages_digits && !in_arabic()) continue;
        for (const auto& [name, from, keys, picked] : cases) {
            QComboBox* typed_on = list(name);
            const int first = name == std::string(names::CHour) ? 1 : 0;
            typed_on->setCurrentIndex(from - first);
            typed_on->setFocus();
            type_into(typed_on, keys, in_the_languages_digits);
            std::string typed;
            for (const auto& key : keys) typed += std::string(1, key.digit) + "@" + std::to_string(key.at) + " ";
            EXPECT_EQ(typed_on->currentText(), written(picked))
                << name << " from " << from << ", typed " << typed
                << (in_the_languages_digits ? "in the language's digits" : "in the keyboard's digits");
            EXPECT_EQ(typed_on->currentIndex(), picked - first) << name << ", typed " << typed;
        }
    }
}

// Another key between two digits ends the number; letters do what the list does with them.
TEST_F(TypedNumbers, AnotherKeyEndsTheNumber) {
    QComboBox* minutes = list(names::CMinutes);
    minutes->setFocus();
    type_into(minutes, {{'1', 1000}}, false);
    QTest::keyClick(minutes, Qt::Key_Down);
    type_into(minutes, {{'2', 1100}}, false, true);
    EXPECT_EQ(minutes->currentIndex(), 2) << "not 12";
}

// In the open list the digits move the highlight; Return or Space picks it and closes the list.
TEST_F(TypedNumbers, DigitsInTheOpenListHighlightTheNumberForAPick) {
    QComboBox* minutes = list(names::CMinutes);
    for (const Qt::Key pick : {Qt::Key_Return, Qt::Key_Space}) {
        minutes->setCurrentIndex(16);
        minutes->setFocus();
        minutes->showPopup();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(minutes->view()->window()));
        type_into(minutes->view(), {{'4', 1000}, {'5', 1100}}, false);
        EXPECT_EQ(minutes->view()->currentIndex().row(), 45);
        EXPECT_EQ(minutes->currentIndex(), 16) << "a highlight is no pick";
        QTest::keyClick(minutes->view(), pick);
        EXPECT_FALSE(minutes->view()->isVisible()) << "key " << pick;
        EXPECT_EQ(minutes->currentIndex(), 45) << "key " << pick;
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("LANGUAGE");
    qputenv("LC_ALL", QByteArray::fromStdString(typed_in()));
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
