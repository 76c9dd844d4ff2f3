// The answer's explanation in each language: every text translated, the time written as the
// language writes a time of day (from the locale data's short formats, without a part of the day),
// and the numbers as the answer writes them.

#include <gtest/gtest.h>

#include <QLocale>
#include <QLoggingCategory>
#include <QString>
#include <map>
#include <string>

#include "runtime/interface/language.h"
#include "solver/explanation.h"
#include "tests/support/languages.h"

namespace {

using velmora::runtime::Language;

struct ExplainedWords {
    std::string time;   // 9:15 as the language writes it
    std::string angle;  // 172.5 with the degree sign
};

const std::map<std::string, ExplainedWords> explained_words{
    {"de", {"09:15", "172,5°"}},    {"fr", {"09:15", "172,5°"}},    {"es", {"9:15", "172,5°"}},
    {"it", {"09:15", "172,5°"}},    {"pt_BR", {"09:15", "172,5°"}}, {"nl", {"09:15", "172,5°"}},
    {"pl", {"09:15", "172,5°"}},    {"ru", {"09:15", "172,5°"}},    {"uk", {"09:15", "172,5°"}},
    {"tr", {"09:15", "172,5°"}},    {"ar", {"٩:١٥", "١٧٢٫٥°"}},     {"he", {"9:15", "172.5°"}},
    {"zh_CN", {"09:15", "172.5°"}}, {"ja", {"9:15", "172.5°"}},     {"ko", {"9:15", "172.5°"}},
};

int untranslated = 0;
QtMessageHandler previous_handler = nullptr;

void count_untranslated(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category && std::string(context.category) == "velmora.untranslated") ++untranslated;
    previous_handler(type, context, message);
}

TEST(ExplanationWords, EachLanguageTranslatesItAndWritesTimesAndNumbersItsOwnWay) {
    previous_handler = qInstallMessageHandler(count_untranslated);
    const auto languages = velmora::test_support::translated_languages();
    ASSERT_EQ(explained_words.size(), languages.size());
    for (const std::string& name : languages) {
        const ExplainedWords& words = explained_words.at(name);
        SCOPED_TRACE(name);
        const std::optional<Language> language = Language::named(name);
        ASSERT_TRUE(language.has_value());
        untranslated = 0;
        for (const velmora::solver::ClockTime time : {velmora::solver::ClockTime{9, 15}, {3, 0}, {12, 0}})
            (void)velmora::solver::explain(time, *language);
        const auto explanation = velmora::solver::explain({9, 15}, *language);
        EXPECT_EQ(untranslated, 0);
        EXPECT_EQ(explanation.figure.description.str(), words.angle);
        const std::string& working = explanation.working.str();
        const std::size_t time_at = working.find(words.time);
        ASSERT_NE(time_at, std::string::npos) << working;
        EXPECT_TRUE(time_at == 0 || working[time_at - 1] < '0' || working[time_at - 1] > '9')
            << "a leading zero: " << working;
        const QLocale locale(QString::fromStdString(name));
        const QString before = QString::fromStdString(working.substr(0, time_at)).trimmed();
        const QString after = QString::fromStdString(working.substr(time_at + words.time.size())).trimmed();
        for (const QString& part_of_day : {locale.amText(), locale.pmText()})
            EXPECT_FALSE(before.endsWith(part_of_day) || after.startsWith(part_of_day))
                << "a part of the day: " << working;
        EXPECT_NE(explanation.working.str().find(words.angle), std::string::npos) << explanation.working.str();
        EXPECT_EQ(explanation.working.str().find("The "), std::string::npos) << explanation.working.str();
    }
    qInstallMessageHandler(previous_handler);
}

}  // namespace
