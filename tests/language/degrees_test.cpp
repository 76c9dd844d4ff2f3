// The answer in each language: every angle the window can show, 0 to 180 in halves, written as the
// language writes numbers and with the unit in the form that number takes, checked against rules
// written here from the glossary's grammar, not from the translation files.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <QString>
#include <QtGlobal>

#include "runtime/interface/language.h"
#include "runtime/interface/tagged_number.h"
#include "tests/support/languages.h"

namespace {

using velmora::runtime::Language;
using velmora::runtime::Number;

// An angle in halves of a degree, as the hand-angle calculation gives it: whole angles are exact.
struct Angle {
    int halves;
    int whole() const { return halves / 2; }
    bool has_half() const { return halves % 2 != 0; }
};

// The number with the language's decimal mark, in Western digits.
std::string written(Angle angle, const std::string& decimal_mark) {
    return std::to_string(angle.whole()) + (angle.has_half() ? decimal_mark + "5" : "");
}

// Egypt writes Arabic numbers in Arabic-Indic digits with the Arabic decimal separator.
std::string in_arabic_digits(const std::string& western) {
    static const char* const digits[] = {"٠", "١", "٢", "٣", "٤", "٥", "٦", "٧", "٨", "٩"};
    std::string result;
    for (const char c : western) result += c == ',' ? std::string("٫") : std::string(digits[c - '0']);
    return result;
}

// Slavic forms by the last digits: one (21 but not 11), few (2-4, 22-24 but not 12-14), many.
int slavic_form(int n) {
    if (n % 10 == 1 && n % 100 != 11) return 0;
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) return 1;
    return 2;
}

// Polish: only exactly one takes the singular; 21 is "many".
int polish_form(int n) {
    if (n == 1) return 0;
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) return 1;
    return 2;
}

using Expected = std::function<std::string(Angle)>;

const std::map<std::string, Expected>& expected_answers() {
    static const std::map<std::string, Expected> answers{
        {"", [](Angle a) { return written(a, ".") + " Degrees"; }},
        {"de", [](Angle a) { return written(a, ",") + " Grad"; }},
        {"fr", [](Angle a) { return written(a, ",") + (a.halves < 4 ? " degré" : " degrés"); }},  // below 2: singular
        {"es", [](Angle a) { return written(a, ",") + (a.halves == 2 ? " grado" : " grados"); }},
        {"it", [](Angle a) { return written(a, ",") + (a.halves == 2 ? " grado" : " gradi"); }},
        {"pt_BR", [](Angle a) { return written(a, ",") + (a.halves < 4 ? " grau" : " graus"); }},
        {"nl", [](Angle a) { return written(a, ",") + (a.halves == 2 ? " graad" : " graden"); }},
        {"pl",
         [](Angle a) {
             static const char* const forms[] = {" stopień", " stopnie", " stopni"};
             return written(a, ",") + (a.has_half() ? " stopnia" : forms[polish_form(a.whole())]);
         }},
        {"ru",
         [](Angle a) {
             static const char* const forms[] = {" градус", " градуса", " градусов"};
             return written(a, ",") + (a.has_half() ? " градуса" : forms[slavic_form(a.whole())]);
         }},
        {"uk",
         [](Angle a) {
             static const char* const forms[] = {" градус", " градуси", " градусів"};
             return written(a, ",") + (a.has_half() ? " градуса" : forms[slavic_form(a.whole())]);
         }},
        {"tr", [](Angle a) { return written(a, ",") + " derece"; }},
        {"ar",
         [](Angle a) {
             // One and two are said in words, as Arabic says them: a degree, two degrees.
             if (a.halves == 2) return std::string("درجة واحدة");
             if (a.halves == 4) return std::string("درجتان");
             const int last_two = a.whole() % 100;
             const bool few = !a.has_half() && last_two >= 3 && last_two <= 10;
             return in_arabic_digits(written(a, ",")) + (few ? " درجات" : " درجة");
         }},
        {"he", [](Angle a) { return written(a, ".") + (a.halves == 2 ? " מעלה" : " מעלות"); }},
        {"zh_CN", [](Angle a) { return written(a, ".") + "度"; }},
        {"ja", [](Angle a) { return written(a, ".") + "度"; }},
        {"ko", [](Angle a) { return written(a, ".") + "도"; }},
    };
    return answers;
}

class Degrees : public testing::TestWithParam<std::string> {};

TEST_P(Degrees, EveryAngleIsWrittenAsTheLanguageSaysIt) {
    const auto language = Language::named(GetParam());
    ASSERT_TRUE(language) << "no translation named " << GetParam();
    const Expected& expected = expected_answers().at(GetParam());
    for (int halves = 0; halves <= 360; ++halves) {
        const Angle angle{halves};
        // Whole angles come from the calculation as reals too, as 115.0.
        const Number number(halves / 2.0);
        EXPECT_EQ(language->counted("Main", "%n Degrees", number), expected(angle)) << "at " << halves / 2.0;
    }
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, Degrees, testing::ValuesIn([] {
                             // English, named by the empty name, and every translation.
                             std::vector<std::string> names{""};
                             std::ranges::copy(velmora::test_support::translated_languages(),
                                               std::back_inserter(names));
                             return names;
                         }()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param.empty() ? std::string("English") : info.param;
                         });

TEST(Language, EnglishIsTheTextsAsWritten) {
    const Language& english = Language::english();
    EXPECT_EQ(english.name(), "");
    EXPECT_FALSE(english.right_to_left());
    EXPECT_EQ(english.translated("Main", "Hours"), "Hours");
    EXPECT_EQ(english.counted("Main", "%n Degrees", Number(std::int16_t{115})), "115 Degrees");
    EXPECT_EQ(english.whole_number(10), "10");
}

TEST(Language, OnlyArabicAndHebrewAreWrittenFromRightToLeft) {
    for (const std::string& name : velmora::test_support::translated_languages()) {
        const auto language = Language::named(name);
        ASSERT_TRUE(language) << name;
        const bool expected = name == "ar" || name == "he";
        EXPECT_EQ(language->right_to_left(), expected) << name;
    }
}

TEST(Language, AnUnknownLanguageIsNone) { EXPECT_FALSE(Language::named("sv")); }

// A text without a translation is shown in English and reported, so that no English text reaches
// a user of another language in silence.
TEST(Language, ATextWithoutATranslationStaysEnglishAndIsReported) {
    static std::vector<std::string> reported;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& message) {
            if (context.category && std::string_view(context.category) == "velmora.untranslated")
                reported.push_back(message.toStdString());
        });
    const std::string shown = Language::named("de")->translated("Main", "Not a text of the window");
    const std::string counted = Language::named("de")->translated("Runtime", "%n things", 3);
    qInstallMessageHandler(previous);
    EXPECT_EQ(shown, "Not a text of the window");
    EXPECT_EQ(counted, "3 things");
    EXPECT_EQ(reported, (std::vector<std::string>{"no de translation of \"Not a text of the window\" (Main)",
                                                  "no de translation of \"%n things\" (Runtime)"}));
    // The program's name is a text of the window too, and stays the same in every language.
    EXPECT_EQ(Language::named("de")->translated("Main", "Velmora"), "Velmora");
}

TEST(Language, ListNumbersAreWrittenInTheLanguagesDigits) {
    EXPECT_EQ(Language::named("ar")->whole_number(12), "١٢");
    EXPECT_EQ(Language::named("de")->whole_number(59), "59");
}

}  // namespace
