// The answer's explanation in each language: every text translated, each time written as the
// language writes one in a sentence, and the working's steps held against a clock's own arithmetic
// at all 720 times, with each sum written, kept whole and ordered as its script writes sums.

#include <gtest/gtest.h>

#include <QGlyphRun>
#include <QLoggingCategory>
#include <QString>
#include <QTextLayout>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "runtime/interface/language.h"
#include "solver/explanation.h"
#include "tests/support/languages.h"

namespace {

using velmora::runtime::Language;
using velmora::solver::ClockTime;

int untranslated = 0;
QtMessageHandler previous_handler = nullptr;

void count_untranslated(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category && std::string(context.category) == "velmora.untranslated") ++untranslated;
    previous_handler(type, context, message);
}

std::vector<std::string> steps_of(const velmora::runtime::Explanation& explanation) {
    std::vector<std::string> steps;
    steps.reserve(explanation.working.size());
    for (const auto& step : explanation.working) steps.push_back(step.str());
    return steps;
}

// How a script writes the numbers of a sum, and whether its sums are set apart to read from left to
// right inside a sentence read from right to left.
struct Script {
    const char* name;
    const char* language;  // the translation, "" for English
    const char* locale;    // the user's locale, where the numbers follow it
    char16_t zero;
    const char* decimal;
    bool set_apart;
};

const Script scripts[] = {
    {"Latin", "", nullptr, u'0', ".", false},
    {"Latin, with a decimal comma", "de", nullptr, u'0', ",", false},
    {"Cyrillic", "ru", nullptr, u'0', ",", false},
    {"Arabic, as Egypt writes it", "ar", "ar_EG.UTF-8", u'\u0660', "\u066b", false},
    {"Arabic, as Morocco writes it", "ar", "ar_MA.UTF-8", u'0', ",", true},
    {"Hebrew", "he", nullptr, u'0', ".", true},
    {"Han", "zh_CN", nullptr, u'0', ".", false},
    {"Japanese", "ja", nullptr, u'0', ".", false},
    {"Hangul", "ko", nullptr, u'0', ".", false},
};

void PrintTo(const Script& script, std::ostream* out) { *out << script.name; }

// A number as the script writes it: its digits, and a half as the decimal separator and 5.
std::string written(const Script& script, double value) {
    QString digits;
    for (const QChar digit : QString::number(static_cast<int>(value)))
        digits += QChar(static_cast<char16_t>(script.zero + digit.digitValue()));
    std::string text = digits.toStdString();
    if (value != std::floor(value)) text += script.decimal + QString(QChar(script.zero + 5)).toStdString();
    return text;
}

std::string degrees(const Script& script, double value) { return written(script, value) + "°"; }

// A run kept whole: joined by no-break spaces, and set apart to read from left to right where the
// script does so.
std::string kept(const Script& script, const std::vector<std::string>& terms) {
    std::string joined;
    for (const std::string& term : terms) joined += (joined.empty() ? "" : "\u00a0") + term;
    return script.set_apart ? "\u2066" + joined + "\u2069" : joined;
}

// The time as a sentence writes it: the hour without a leading zero, the minute in two digits.
std::string time_text(const Script& script, int hour, int minute) {
    const int tens = minute / 10;
    return written(script, hour) + ":" + written(script, tens) + written(script, minute % 10);
}

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Whether any of the script's digits stands in the text.
bool has_digit(const Script& script, const std::string& text) {
    for (int digit = 0; digit < 10; ++digit)
        if (holds(text, QString(QChar(script.zero + digit)).toStdString())) return true;
    return false;
}

class LanguageOfScript : public testing::TestWithParam<Script> {
protected:
    void SetUp() override {
        if (GetParam().locale) {
            held_locale_ = qgetenv("LC_ALL");
            qputenv("LC_ALL", GetParam().locale);
        }
    }
    void TearDown() override {
        if (GetParam().locale) qputenv("LC_ALL", held_locale_);
    }

private:
    QByteArray held_locale_;
};

// A clock's own arithmetic: the hour hand 30 degrees an hour past twelve and half a degree a minute,
// the minute hand 6 degrees a minute; how far apart they are, and the smaller of the two angles.
TEST_P(LanguageOfScript, EveryStepAtEveryTimeFollowsTheClocksArithmetic) {
    const Script& script = GetParam();
    const std::optional<Language> language = Language::named(script.language);
    ASSERT_TRUE(language.has_value());
    const auto& s = script;
    for (int hour = 1; hour <= 12; ++hour)
        for (int minute = 0; minute < 60; ++minute) {
            SCOPED_TRACE(testing::Message() << hour << ":" << minute);
            const double hour_hand = 30 * (hour % 12) + 0.5 * minute;
            const double minute_hand = 6 * minute;
            const double apart = std::abs(hour_hand - minute_hand);
            const double smaller = std::min(apart, 360 - apart);
            const auto explanation = velmora::solver::explain({hour, minute}, *language);
            const std::vector<std::string> steps = steps_of(explanation);
            ASSERT_EQ(steps.size(), apart == 0 ? 3U : 4U);

            EXPECT_TRUE(holds(steps[0], time_text(s, hour, minute))) << steps[0];
            EXPECT_TRUE(holds(steps[0], kept(s, {degrees(s, 30)})) && holds(steps[0], kept(s, {degrees(s, 0.5)})))
                << steps[0];
            EXPECT_TRUE(holds(steps[0], kept(s, {written(s, hour % 12), "×", degrees(s, 30), "+", written(s, minute),
                                                 "×", degrees(s, 0.5), "=", degrees(s, hour_hand)})))
                << steps[0];
            EXPECT_TRUE(holds(steps[1], kept(s, {degrees(s, 6)}))) << steps[1];
            EXPECT_TRUE(
                holds(steps[1], kept(s, {written(s, minute), "×", degrees(s, 6), "=", degrees(s, minute_hand)})))
                << steps[1];
            if (apart == 0) {
                EXPECT_TRUE(holds(steps[2], kept(s, {degrees(s, 0)})) && !holds(steps[2], "=")) << steps[2];
            } else {
                EXPECT_TRUE(
                    holds(steps[2], kept(s, {degrees(s, std::max(hour_hand, minute_hand)), "−",
                                             degrees(s, std::min(hour_hand, minute_hand)), "=", degrees(s, apart)})))
                    << steps[2];
                if (apart > 180) {
                    EXPECT_TRUE(
                        holds(steps[3], kept(s, {degrees(s, 360), "−", degrees(s, apart), "=", degrees(s, smaller)})))
                        << steps[3];
                } else if (apart == 180) {
                    EXPECT_TRUE(holds(steps[3], kept(s, {degrees(s, 180)})) && !holds(steps[3], "=")) << steps[3];
                } else {
                    EXPECT_FALSE(has_digit(s, steps[3])) << "the smaller angle needs no sum: " << steps[3];
                }
            }
            EXPECT_EQ(explanation.figure.description.str(), degrees(s, smaller));
        }
}

// The other time with the same angle, found by a search of the test's own, written as the first
// step writes the time.
TEST_P(LanguageOfScript, NamesTheOtherTimeWithTheSameAngle) {
    const Script& script = GetParam();
    const std::optional<Language> language = Language::named(script.language);
    ASSERT_TRUE(language.has_value());
    const auto half_degrees = [](int hour, int minute) {
        const int apart = std::abs(12 * minute - (60 * (hour % 12) + minute));
        return std::min(apart, 720 - apart);
    };
    const std::string none = velmora::solver::explain({12, 0}, *language).also.str();
    for (int hour = 1; hour <= 12; ++hour)
        for (int minute = 0; minute < 60; ++minute) {
            std::optional<ClockTime> other;
            for (int h = 1; h <= 12; ++h)
                for (int m = 0; m < 60; ++m)
                    if ((h != hour || m != minute) && half_degrees(h, m) == half_degrees(hour, minute)) other = {h, m};
            const std::string also = velmora::solver::explain({hour, minute}, *language).also.str();
            const std::string expected = other ? time_text(script, other->hour, other->minute) : none;
            EXPECT_TRUE(holds(also, expected) && (other || also == none)) << hour << ":" << minute << ": " << also;
        }
}

// Where each of some runs of a sentence begins on the screen, from the left, as Qt lays the
// sentence out in its direction; a run is its first character and its length.
std::vector<double> left_edges(const QString& sentence, bool right_to_left,
                               const std::vector<std::pair<qsizetype, qsizetype>>& runs) {
    QTextLayout layout(sentence);
    QTextOption option;
    option.setTextDirection(right_to_left ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    std::vector<double> edges;
    for (const auto& [first, length] : runs) {
        // The glyphs drawn for the run's characters, wherever the line's order puts them.
        double left = 1e9;
        for (const QGlyphRun& glyphs : layout.glyphRuns(static_cast<int>(first), static_cast<int>(length)))
            left = std::min(left, glyphs.boundingRect().left());
        edges.push_back(left);
    }
    return edges;
}

// A sum reads from left to right on the screen in Hebrew and in Arabic as Morocco writes it; in
// Arabic as Egypt writes it, from right to left, as it is taught. In every step each degree sign
// stands beside its number, on the side where the number ends.
TEST_P(LanguageOfScript, TheSumsStandInTheOrderTheScriptReadsThem) {
    const Script& script = GetParam();
    const std::optional<Language> language = Language::named(script.language);
    ASSERT_TRUE(language.has_value());
    const bool from_the_left = !language->right_to_left() || script.set_apart;
    const auto explanation = velmora::solver::explain({9, 15}, *language);
    const QString last = QString::fromStdString(explanation.working.back().str());
    std::vector<std::pair<qsizetype, qsizetype>> numbers;
    for (const double term : {360.0, 187.5, 172.5}) {
        const QString written_term = QString::fromStdString(degrees(script, term));
        const qsizetype at = last.indexOf(written_term);
        ASSERT_GE(at, 0) << written_term.toStdString() << " in " << last.toStdString();
        numbers.emplace_back(at, written_term.size() - 1);
    }
    const std::vector<double> edges = left_edges(last, language->right_to_left(), numbers);
    EXPECT_EQ(std::ranges::is_sorted(edges), from_the_left) << last.toStdString();
    EXPECT_EQ(std::ranges::is_sorted(edges, std::greater<>()), !from_the_left) << last.toStdString();

    for (const auto& step : explanation.working) {
        const QString sentence = QString::fromStdString(step.str());
        for (qsizetype sign = sentence.indexOf(u'°'); sign > 0; sign = sentence.indexOf(u'°', sign + 1)) {
            const std::vector<double> digit_and_sign =
                left_edges(sentence, language->right_to_left(), {{sign - 1, 1}, {sign, 1}});
            EXPECT_EQ(digit_and_sign[0] < digit_and_sign[1], from_the_left)
                << "the degree sign at " << sign << " of " << sentence.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, LanguageOfScript, testing::ValuesIn(scripts), [](const auto& info) {
    std::string name;
    for (const char character : std::string(info.param.name))
        if (std::isalnum(static_cast<unsigned char>(character))) name += character;
    return name;
});

TEST(ExplanationWords, EveryLanguageTranslatesEveryStep) {
    previous_handler = qInstallMessageHandler(count_untranslated);
    for (const std::string& name : velmora::test_support::translated_languages()) {
        SCOPED_TRACE(name);
        const std::optional<Language> language = Language::named(name);
        ASSERT_TRUE(language.has_value());
        untranslated = 0;
        // Hands less than, exactly and more than half a turn apart, and on top of each other; one o'clock
        // and other hours, with and without another time of the same angle.
        for (const ClockTime time : {ClockTime{9, 15}, {3, 0}, {6, 0}, {12, 0}, {1, 5}})
            (void)velmora::solver::explain(time, *language);
        EXPECT_EQ(untranslated, 0);
    }
    qInstallMessageHandler(previous_handler);
}

// The word before a time agrees with its hour where the language asks it to, and the time is
// written as the language writes one in a sentence.
TEST(ExplanationWords, TheWordBeforeATimeAgreesWithItsHour) {
    const struct {
        const char* language;
        ClockTime time;
        const char* said;
    } cases[] = {
        {"es", {1, 5}, "a la 1:05"},   {"es", {9, 15}, "a las 9:15"},         {"pt_BR", {1, 5}, "à 1h05"},
        {"pt_BR", {9, 15}, "às 9h15"}, {"fr", {9, 15}, "à 9\u00a0h\u00a015"}, {"fr", {1, 5}, "à 1\u00a0h\u00a005"},
    };
    for (const auto& c : cases) {
        const std::optional<Language> language = Language::named(c.language);
        ASSERT_TRUE(language.has_value());
        const std::string first = velmora::solver::explain(c.time, *language).working.front().str();
        EXPECT_TRUE(holds(first, c.said)) << c.language << ": " << first;
    }
}

}  // namespace
