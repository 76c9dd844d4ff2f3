// The window in each language, on Qt's offscreen platform: its words are the glossary's, no English
// word is left, the answer for a quarter past nine is the language's, and Arabic and Hebrew mirror
// the window.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/interface/event.h"
#include "runtime/interface/language.h"
#include "runtime/qt/form/qt_form.h"
#include "solver/main_handlers.h"
#include "tests/language/window_words.h"
#include "tests/support/languages.h"
#include "window/main_form.h"
#include "window/main_names.h"

namespace {

namespace names = velmora::window::names;

using velmora::runtime::Language;
using velmora::runtime::QtForm;

// Parsed from GLOSSARY_FILE once, on first use, and then shared by every test and every language;
// the function-local static puts the reading off until a test asks for it.
const velmora::window_words::Glossary& window_words() {
    static const velmora::window_words::Glossary glossary = velmora::window_words::window_words(GLOSSARY_FILE);
    return glossary;
}

using velmora::window_words::answers_at_quarter_past_nine;

class WindowInLanguage : public testing::TestWithParam<std::string> {
protected:
    // Each language gets a fresh window. An unknown language name or an empty glossary stops the
    // test at its ASSERT before any form is built. The load event is delivered before the window
    // is shown, so every test starts from the window as loaded.
    void SetUp() override {
        language_ = Language::named(GetParam());
        ASSERT_TRUE(language_) << "no translation named " << GetParam();
        ASSERT_FALSE(window_words().empty()) << "the glossary's tables were not found in " << GLOSSARY_FILE;
        form_ = std::make_unique<QtForm>(velmora::window::main_form, velmora::solver::main_bindings(), *language_);
        form_->deliver(names::Main, velmora::runtime::Event::load);
        form_->window()->show();
    }

    // Looks a control up by object name; a missing one is recorded as a failure of the current
    // test, and null is returned.
    QWidget* widget(std::string_view name) const {
        auto* found =
            form_->window()->findChild<QWidget*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The cast is static, so the name must belong to a QLabel.
    QString text(std::string_view label) const { return static_cast<QLabel*>(widget(label))->text(); }
    // Looks up the term, then the test's language; std::map::at throws std::out_of_range when
    // either is absent, and the test fails.
    QString word(const std::string& term) const {
        return QString::fromStdString(window_words().at(term).at(GetParam()));
    }

    std::optional<Language> language_;
    std::unique_ptr<QtForm> form_;
};

TEST_P(WindowInLanguage, ShowsTheGlossarysWords) {
    EXPECT_EQ(text(names::Label1), word("Hours"));
    EXPECT_EQ(text(names::Label2), word("Minutes"));
    EXPECT_EQ(widget(names::CHour)->accessibleName(), word("Hours"));
    EXPECT_EQ(widget(names::CMinutes)->accessibleName(), word("Minutes"));
    EXPECT_EQ(widget(names::Answer)->accessibleName(), word("Answer"));
    EXPECT_EQ(widget(names::Command1)->accessibleName(), word("Calculate"));
    EXPECT_EQ(widget(names::cmdExit)->accessibleName(), word("Exit"));
    EXPECT_TRUE(widget(names::Command1)->toolTip().startsWith(word("Calculate")))
        << widget(names::Command1)->toolTip().toStdString();
    EXPECT_TRUE(widget(names::cmdExit)->toolTip().startsWith(word("Exit")));
    EXPECT_TRUE(form_->window()->windowTitle().contains(word("by the Velmora team")))
        << form_->window()->windowTitle().toStdString();
}

TEST_P(WindowInLanguage, LeavesNoEnglishWord) {
    QStringList shown{form_->window()->windowTitle()};
    for (const std::string_view label : {names::Label1, names::Label2}) shown << text(label);
    for (const std::string_view control :
         {names::CHour, names::CMinutes, names::Answer, names::Command1, names::cmdExit})
        shown << widget(control)->accessibleName() << widget(control)->accessibleDescription()
              << widget(control)->toolTip();
    // The answer is empty until Calculate is clicked, so the click brings its text into the words
    // checked.
    QTest::mouseClick(widget(names::Command1), Qt::LeftButton);
    shown << text(names::Answer);
    // Each English word, with the glossary's term it comes from, if any.
    for (const auto& [english, term] : velmora::window_words::english_words) {
        // An English word is let through only when it has a term and the language's own glossary
        // word for that term holds it. Words with an empty term are checked in every language.
        if (*term && word(term).contains(QLatin1String(english))) continue;
        for (const QString& text : shown)
            EXPECT_FALSE(text.contains(QLatin1String(english))) << '"' << text.toStdString() << "\" has " << english;
    }
}

TEST_P(WindowInLanguage, AnswersAQuarterPastNineInTheLanguage) {
    // Index 8 of the hour list and index 15 of the minute list make a quarter past nine; the last
    // check confirms the hour's text is 9, or ٩ in Arabic.
    static_cast<QComboBox*>(widget(names::CHour))->setCurrentIndex(8);
    static_cast<QComboBox*>(widget(names::CMinutes))->setCurrentIndex(15);
    QTest::mouseClick(widget(names::Command1), Qt::LeftButton);
    EXPECT_EQ(text(names::Answer).toStdString(), answers_at_quarter_past_nine.at(GetParam()));
    const QString nine = static_cast<QComboBox*>(widget(names::CHour))->currentText();
    EXPECT_EQ(nine, GetParam() == "ar" ? QStringLiteral("٩") : QStringLiteral("9"));
}

// Keyboards type the digits 0 to 9 in every language, so typing a time picks it in every language,
// whatever digits the lists show.
TEST_P(WindowInLanguage, DigitsTypedOnTheKeyboardPickTheirNumber) {
    auto* hours = static_cast<QComboBox*>(widget(names::CHour));
    auto* minutes = static_cast<QComboBox*>(widget(names::CMinutes));
    // keyClicks sends ASCII digits as key presses, so the lists' keyboard search must land on nine
    // and fifteen even where their text uses other digits.
    QTest::keyClicks(hours, "9");
    QTest::keyClicks(minutes, "15");
    EXPECT_EQ(hours->currentIndex(), 8) << hours->currentText().toStdString();
    EXPECT_EQ(minutes->currentIndex(), 15) << minutes->currentText().toStdString();
}

TEST_P(WindowInLanguage, LabelsHoldTheirWholeWord) {
    for (const std::string_view name : {names::Label1, names::Label2, names::Answer}) {
        auto* label = static_cast<QLabel*>(widget(name));
        // A label narrower than its size hint would cut its text; it must also lie wholly inside
        // the window.
        EXPECT_GE(label->width(), label->sizeHint().width()) << name;
        EXPECT_GE(label->x(), 0) << name;
        EXPECT_LE(label->geometry().right(), form_->window()->width()) << name;
    }
}

// Written from right to left, each label stands to the right of its list and every control as far
// from the right edge as it stands from the left in English.
TEST_P(WindowInLanguage, MirrorsWhereTheLanguageIsWrittenFromRightToLeft) {
    const bool mirrored = GetParam() == "ar" || GetParam() == "he";
    // An English window built beside the one under test gives the positions every language is
    // measured against.
    const QtForm english(velmora::window::main_form, velmora::solver::main_bindings(), Language::english());
    const int width = form_->window()->width();
    for (const std::string_view name : {names::CHour, names::CMinutes, names::Command1, names::cmdExit}) {
        const QRect as_in_english =
            english.window()
                ->findChild<QWidget*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())))
                ->geometry();
        const QRect here = widget(name)->geometry();
        // Mirroring keeps the gap to the nearer edge: in a 500-pixel window, a control 80 wide at
        // x 100 in English is expected at 500 - 100 - 80 = 320; y and size never change.
        const int expected_x = mirrored ? width - as_in_english.x() - as_in_english.width() : as_in_english.x();
        EXPECT_EQ(here, QRect(expected_x, as_in_english.y(), as_in_english.width(), as_in_english.height())) << name;
    }
    // Right to left, each label's left edge lies past its list's right edge; otherwise its right
    // edge lies before the list's left edge.
    for (const auto& [label, list] :
         {std::pair{names::Label1, names::CHour}, std::pair{names::Label2, names::CMinutes}})
        if (mirrored)
            EXPECT_GT(widget(label)->x(), widget(list)->geometry().right()) << label;
        else
            EXPECT_LT(widget(label)->geometry().right(), widget(list)->x()) << label;
    EXPECT_EQ(form_->window()->layoutDirection(), mirrored ? Qt::RightToLeft : Qt::LeftToRight);
}

// Each test runs once per name from translated_languages; that name is also the key into the
// glossary and the answers.
INSTANTIATE_TEST_SUITE_P(EachLanguage, WindowInLanguage,
                         testing::ValuesIn(velmora::test_support::translated_languages()));

}  // namespace
