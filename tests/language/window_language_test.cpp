// The window in each language, on Qt's offscreen platform: its words are the glossary's, no English
// word is left, the answer for a quarter past nine is the language's, and Arabic and Hebrew mirror
// the window.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/event.h"
#include "runtime/form.h"
#include "runtime/language.h"
#include "solver/main_handlers.h"
#include "window/main_form.h"

namespace {

using velmora::runtime::Form;
using velmora::runtime::Language;

// The glossary's tables of the window's words: term, then language, then word.
using Glossary = std::map<std::string, std::map<std::string, std::string>>;

std::vector<std::string> cells(const std::string& row) {
    std::vector<std::string> result;
    std::stringstream stream(row.substr(1));
    std::string cell;
    while (std::getline(stream, cell, '|')) {
        const auto first = cell.find_first_not_of(' ');
        const auto last = cell.find_last_not_of(' ');
        result.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
    }
    return result;
}

const Glossary& window_words() {
    static const Glossary glossary = [] {
        Glossary words;
        std::ifstream file(GLOSSARY_FILE);
        std::string line;
        bool in_window_section = false;
        std::vector<std::string> header;
        while (std::getline(file, line)) {
            if (line.starts_with("## ")) in_window_section = line == "## The window";
            if (!in_window_section || !line.starts_with("|")) continue;
            const auto row = cells(line);
            if (row.front() == "English")
                header = row;
            else if (!row.front().starts_with("---"))
                for (std::size_t column = 1; column < row.size() && column < header.size(); ++column)
                    words[row.front()][header[column]] = row[column];
        }
        return words;
    }();
    return glossary;
}

// The answer for a quarter past nine, as each language writes it.
const std::map<std::string, std::string> answers_at_quarter_past_nine{
    {"de", "172,5 Grad"},     {"fr", "172,5 degrés"}, {"es", "172,5 grados"},  {"it", "172,5 gradi"},
    {"pt_BR", "172,5 graus"}, {"nl", "172,5 graden"}, {"pl", "172,5 stopnia"}, {"ru", "172,5 градуса"},
    {"uk", "172,5 градуса"},  {"tr", "172,5 derece"}, {"ar", "١٧٢٫٥ درجة"},    {"he", "172.5 מעלות"},
    {"zh_CN", "172.5度"},     {"ja", "172.5度"},      {"ko", "172.5도"},
};

class WindowInLanguage : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        language_ = Language::named(GetParam());
        ASSERT_TRUE(language_) << "no translation named " << GetParam();
        ASSERT_FALSE(window_words().empty()) << "the glossary's tables were not found in " << GLOSSARY_FILE;
        form_ = std::make_unique<Form>(velmora::window::main_form, velmora::solver::main_bindings(), *language_);
        form_->deliver("Main", velmora::runtime::Event::load);
        form_->window()->show();
    }

    QWidget* widget(const char* name) const {
        auto* found = form_->window()->findChild<QWidget*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString text(const char* label) const { return static_cast<QLabel*>(widget(label))->text(); }
    QString word(const std::string& term) const {
        return QString::fromStdString(window_words().at(term).at(GetParam()));
    }

    std::optional<Language> language_;
    std::unique_ptr<Form> form_;
};

TEST_P(WindowInLanguage, ShowsTheGlossarysWords) {
    EXPECT_EQ(text("Label1"), word("Hours"));
    EXPECT_EQ(text("Label2"), word("Minutes"));
    EXPECT_EQ(widget("CHour")->accessibleName(), word("Hours"));
    EXPECT_EQ(widget("CMinutes")->accessibleName(), word("Minutes"));
    EXPECT_EQ(widget("Answer")->accessibleName(), word("Answer"));
    EXPECT_EQ(widget("Command1")->accessibleName(), word("Calculate"));
    EXPECT_EQ(widget("cmdExit")->accessibleName(), word("Exit"));
    EXPECT_TRUE(widget("Command1")->toolTip().startsWith(word("Calculate")))
        << widget("Command1")->toolTip().toStdString();
    EXPECT_TRUE(widget("cmdExit")->toolTip().startsWith(word("Exit")));
    EXPECT_TRUE(form_->window()->windowTitle().contains(word("by the Velmora team")))
        << form_->window()->windowTitle().toStdString();
}

TEST_P(WindowInLanguage, LeavesNoEnglishWord) {
    QStringList shown{form_->window()->windowTitle()};
    for (const char* label : {"Label1", "Label2"}) shown << text(label);
    for (const char* control : {"CHour", "CMinutes", "Answer", "Command1", "cmdExit"})
        shown << widget(control)->accessibleName() << widget(control)->accessibleDescription()
              << widget(control)->toolTip();
    QTest::mouseClick(widget("Command1"), Qt::LeftButton);
    shown << text("Answer");
    // Each English word, with the glossary's term it comes from, if any.
    const std::vector<std::pair<const char*, const char*>> english_words{
        {"Hours", "Hours"}, {"Minutes", "Minutes"},         {"Calculate", "Calculate"},
        {"Exit", "Exit"},   {"Answer", "Answer"},           {"Degrees", ""},
        {"Return", ""},     {"team", "by the Velmora team"}};
    for (const auto& [english, term] : english_words) {
        // A word the language shares with English (French "Minutes", Dutch "team") is its own.
        if (*term && word(term).contains(QLatin1String(english))) continue;
        for (const QString& text : shown)
            EXPECT_FALSE(text.contains(QLatin1String(english))) << '"' << text.toStdString() << "\" has " << english;
    }
}

TEST_P(WindowInLanguage, AnswersAQuarterPastNineInTheLanguage) {
    static_cast<QComboBox*>(widget("CHour"))->setCurrentIndex(8);
    static_cast<QComboBox*>(widget("CMinutes"))->setCurrentIndex(15);
    QTest::mouseClick(widget("Command1"), Qt::LeftButton);
    EXPECT_EQ(text("Answer").toStdString(), answers_at_quarter_past_nine.at(GetParam()));
    const QString nine = static_cast<QComboBox*>(widget("CHour"))->currentText();
    EXPECT_EQ(nine, GetParam() == "ar" ? QStringLiteral("٩") : QStringLiteral("9"));
}

TEST_P(WindowInLanguage, LabelsHoldTheirWholeWord) {
    for (const char* name : {"Label1", "Label2", "Answer"}) {
        auto* label = static_cast<QLabel*>(widget(name));
        EXPECT_GE(label->width(), label->sizeHint().width()) << name;
        EXPECT_GE(label->x(), 0) << name;
        EXPECT_LE(label->geometry().right(), form_->window()->width()) << name;
    }
}

// Written from right to left, each label stands to the right of its list and every control as far
// from the right edge as it stands from the left in English.
TEST_P(WindowInLanguage, MirrorsWhereTheLanguageIsWrittenFromRightToLeft) {
    const bool mirrored = GetParam() == "ar" || GetParam() == "he";
    const Form english(velmora::window::main_form, velmora::solver::main_bindings(), Language::english());
    const int width = form_->window()->width();
    for (const char* name : {"CHour", "CMinutes", "Command1", "cmdExit"}) {
        const QRect as_in_english = english.window()->findChild<QWidget*>(name)->geometry();
        const QRect here = widget(name)->geometry();
        const int expected_x = mirrored ? width - as_in_english.x() - as_in_english.width() : as_in_english.x();
        EXPECT_EQ(here, QRect(expected_x, as_in_english.y(), as_in_english.width(), as_in_english.height())) << name;
    }
    for (const auto& [label, list] : {std::pair{"Label1", "CHour"}, std::pair{"Label2", "CMinutes"}})
        if (mirrored)
            EXPECT_GT(widget(label)->x(), widget(list)->geometry().right()) << label;
        else
            EXPECT_LT(widget(label)->geometry().right(), widget(list)->x()) << label;
    EXPECT_EQ(form_->window()->layoutDirection(), mirrored ? Qt::RightToLeft : Qt::LeftToRight);
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, WindowInLanguage,
                         testing::Values("de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru", "uk", "tr", "ar", "he",
                                         "zh_CN", "ja", "ko"));

}  // namespace
