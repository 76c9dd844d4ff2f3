// Digits typed on the window's lists pick the number they spell, in the user's language: run once in
// English and once under ar_EG.UTF-8, where the lists show Arabic-Indic digits and both the
// keyboard's digits and the language's own are typed.
#include <QApplication>
#include <QKeyEvent>
#include <cstdlib>
#include <string>
#include <string_view>

#include "main_window_fixture.h"
#include "window/main_names.h"

namespace names = velmora::window::names;

namespace {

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

void type_into(QWidget* target, char digit, bool in_the_languages_digits) {
    const QString text = as_typed(digit, in_the_languages_digits);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_0 + (digit - '0'), Qt::NoModifier, text);
        QApplication::sendEvent(target, &key);
    }
}

using TypedNumbers = MainWindow;

// Without it the Arabic run would test English again.
TEST_F(TypedNumbers, TheListsShowTheLanguagesDigits) {
    EXPECT_EQ(list(names::CMinutes)->itemText(45), in_arabic() ? QStringLiteral("٤٥") : QStringLiteral("45"));
    EXPECT_EQ(list(names::CHour)->itemText(11), in_arabic() ? QStringLiteral("١٢") : QStringLiteral("12"));
}

// How digits make numbers, and the time between them, is the list's own (tests/runtime/list); here,
// the window's lists take the digits in the language's way. The digits are those that no digit
// typed before can continue, so the test holds however long the typing takes.
TEST_F(TypedNumbers, TheListsTakeTheKeyboardsDigitsAndTheLanguages) {
    const struct {
        std::string_view list;
        char digit;
        int index;
    } cases[] = {{names::CHour, '7', 6}, {names::CMinutes, '8', 8}};
    for (const bool in_the_languages_digits : {false, true}) {
        if (in_the_languages_digits && !in_arabic()) continue;
        for (const auto& [name, digit, index] : cases) {
            QComboBox* typed_on = list(name);
            typed_on->setFocus();
            type_into(typed_on, digit, in_the_languages_digits);
            EXPECT_EQ(typed_on->currentIndex(), index)
                << name << ", typed " << digit
                << (in_the_languages_digits ? " in the language's digits" : " in the keyboard's digits");
            EXPECT_EQ(typed_on->currentText(), written(digit - '0')) << name;
        }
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
