// The program's messages as a native speaker reads them, held against sentences written here: the
// error box's sentence in the languages whose grammar makes the failed operation agree with its
// verb, numbers in messages in the form they ask for, and the right-to-left languages' texts that
// begin with a Latin name read from the right.

#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>

#include "runtime/interface/language.h"
#include "runtime/interface/run_time_error.h"
#include "runtime/interface/tagged_number.h"
#include "runtime/qt/form/error_reporter.h"

namespace {

using velmora::runtime::FailedCall;
using velmora::runtime::Interface;
using velmora::runtime::Language;
using velmora::runtime::Operation;
using velmora::runtime::RunTimeError;
using velmora::runtime::Status;

const Language& language(const std::string& name) {
    static std::map<std::string, Language> loaded;
    if (!loaded.contains(name)) {
        auto found = Language::named(name);
        if (!found) throw std::runtime_error("no translation named " + name);
        loaded.emplace(name, std::move(*found));
    }
    return loaded.at(name);
}

struct ErrorSentence {
    std::string language;
    Operation operation;
    std::string expected;
};

void PrintTo(const ErrorSentence& sentence, std::ostream* out) { *out << sentence.expected; }

class ErrorBox : public testing::TestWithParam<ErrorSentence> {};

// The answer's caption and the hour list's position are the calls a handler makes that can fail.
TEST_P(ErrorBox, SaysTheFailedOperationInTheLanguagesGrammar) {
    const ErrorSentence& sentence = GetParam();
    const bool caption = sentence.operation == Operation::set_caption;
    const RunTimeError error(FailedCall{caption ? "Answer" : "CHour",
                                        caption ? Interface::label : Interface::drop_down_list, sentence.operation,
                                        Status::invalid_property_value});
    EXPECT_EQ(describe(error, language(sentence.language)), sentence.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sentences, ErrorBox,
    testing::Values(
        // French elides the article before a vowel and sets a no-break space before a colon.
        ErrorSentence{
            "fr", Operation::set_caption,
            "Erreur d'exécution\u00a0: Answer (étiquette)\u00a0: l'écriture de Caption a échoué\u00a0: valeur de "
            "propriété non valide"},
        ErrorSentence{
            "fr", Operation::get_list_index,
            "Erreur d'exécution\u00a0: CHour (liste déroulante)\u00a0: la lecture de ListIndex a échoué\u00a0: "
            "valeur de propriété non valide"},
        ErrorSentence{"es", Operation::set_caption,
                      "Error en tiempo de ejecución: Answer (etiqueta): falló la escritura de Caption: valor de "
                      "propiedad no válido"},
        ErrorSentence{
            "pt_BR", Operation::set_caption,
            "Erro em tempo de execução: Answer (rótulo): falha na escrita de Caption: valor de propriedade inválido"},
        // Polish: the masculine zapis and odczyt take "nie powiódł się".
        ErrorSentence{
            "pl", Operation::set_caption,
            "Błąd wykonania: Answer (etykieta): zapis Caption nie powiódł się: nieprawidłowa wartość właściwości"},
        ErrorSentence{"pl", Operation::get_list_index,
                      "Błąd wykonania: CHour (lista rozwijana): odczyt ListIndex nie powiódł się: nieprawidłowa "
                      "wartość właściwości"},
        // Hebrew and Arabic: writing and reading are feminine.
        ErrorSentence{"he", Operation::set_caption,
                      "שגיאה בזמן ריצה: Answer (תווית): כתיבת Caption נכשלה: ערך מאפיין לא חוקי"},
        ErrorSentence{"ar", Operation::get_list_index,
                      "خطأ أثناء التشغيل: CHour (قائمة منسدلة): فشلت قراءة ListIndex: قيمة خاصية غير صالحة"},
        ErrorSentence{"", Operation::set_caption,
                      "Run-time error: Answer (label): Caption write failed: invalid property value"}),
    [](const testing::TestParamInfo<ErrorSentence>& info) {
        return (info.param.language.empty() ? std::string("English") : info.param.language) + "_" +
               std::to_string(info.index);
    });

// An error that no property call failed, the arithmetic's overflow or a control the handler asked
// for that its form lacks, speaks the user's language as the failed calls do.
TEST(RunTimeError, OfAnyKindSpeaksTheLanguageOfItsForm) {
    const auto overflow = []() -> RunTimeError {
        try {
            (void)(velmora::runtime::Number(std::int16_t{32767}) + velmora::runtime::Number(std::int16_t{1}));
        } catch (const RunTimeError& error) {
            return error;
        }
        throw std::logic_error("32767 + 1 fitted in 16 bits");
    }();
    EXPECT_EQ(describe(overflow, language("de")), "Laufzeitfehler: Überlauf");
    EXPECT_EQ(describe(overflow, language("ru")), "Ошибка выполнения: переполнение");
    EXPECT_EQ(describe(overflow, Language::english()), "Run-time error: overflow");
    const RunTimeError lacking(
        velmora::runtime::Reason{"Run-time error: the form has no control named %1", {"CSecond"}});
    EXPECT_EQ(describe(lacking, language("fr")),
              "Erreur d'exécution\u00a0: le formulaire n'a aucun contrôle nommé CSecond");
    EXPECT_EQ(describe(lacking, language("he")), "שגיאה בזמן ריצה: בטופס אין פקד בשם CSecond");
}

struct CountedMessage {
    std::string language;
    int count;
    std::string expected_part;
};

void PrintTo(const CountedMessage& message, std::ostream* out) { *out << message.language << ' ' << message.count; }

class NumberInAMessage : public testing::TestWithParam<CountedMessage> {};

TEST_P(NumberInAMessage, TakesTheFormTheNumberAsksFor) {
    const CountedMessage& message = GetParam();
    const std::string said = language(message.language)
                                 .translated("Runtime",
                                             "cannot start: it may open only %n files at once, and needs %1 "
                                             "(see ulimit -n).",
                                             message.count);
    EXPECT_NE(said.find(message.expected_part), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(Forms, NumberInAMessage,
                         testing::Values(CountedMessage{"ru", 1, " 1 файл,"}, CountedMessage{"ru", 3, " 3 файла,"},
                                         CountedMessage{"ru", 5, " 5 файлов,"}, CountedMessage{"ru", 21, " 21 файл,"},
                                         CountedMessage{"uk", 2, " 2 файли,"}, CountedMessage{"uk", 12, " 12 файлів,"},
                                         CountedMessage{"pl", 1, " 1 plik,"}, CountedMessage{"pl", 22, " 22 pliki,"},
                                         CountedMessage{"pl", 25, " 25 plików,"}, CountedMessage{"de", 1, " 1 Datei "},
                                         CountedMessage{"fr", 1, " 1 fichier "}, CountedMessage{"he", 1, "קובץ אחד"},
                                         CountedMessage{"he", 9, " 9 קבצים "}, CountedMessage{"ar", 1, "ملف واحد"},
                                         CountedMessage{"ar", 2, "ملفين"}, CountedMessage{"ar", 9, "٩ ملفات"},
                                         CountedMessage{"ar", 16, "١٦ ملفًا"}, CountedMessage{"", 16, " 16 files "}));

// A title bar takes its direction from the first letter that has one; the title in Arabic and
// Hebrew begins with the Latin name, so it must carry the mark that makes it read from the right.
TEST(RightToLeft, TitlesReadFromTheRight) {
    for (const char* name : {"ar", "he"}) {
        const QString title = QString::fromStdString(
            language(name).translated("Main", "Velmora - by the Velmora team - velmora.example"));
        EXPECT_TRUE(title.isRightToLeft()) << name << ": " << title.toStdString();
    }
    EXPECT_FALSE(QString::fromStdString(Language::english().translated("Main",
                                                                       "Velmora - by the Velmora team - "
                                                                       "velmora.example"))
                     .isRightToLeft());
}

}  // namespace
