// The translation files as a translator leaves them: every language has one, every message of
// every file is translated and finished, each keeps the English text's placeholders, and all
// files translate the same messages.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QResource>
#include <QStringList>
#include <QXmlStreamReader>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/support/languages.h"

namespace {

struct Message {
    std::string context;
    std::string source;
    std::string disambiguation;
    bool numerus = false;
    std::string translation_type;    // "unfinished", "vanished", "obsolete" or none
    std::vector<std::string> forms;  // the translation, or each numerus form
};

struct TranslationFile {
    std::string language;
    std::vector<Message> messages;
};

// What each message of a Linguist file holds, as the file says it.
TranslationFile read_translations(const std::filesystem::path& path) {
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.string());
    QXmlStreamReader xml(&file);
    TranslationFile result;
    std::string context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) result.messages.push_back(message);
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            result.language = xml.attributes().value("language").toString().toStdString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText().toStdString();
        } else if (name == QLatin1String("message")) {
            message = Message();
            message.context = context;
            message.numerus = xml.attributes().value("numerus") == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText().toStdString();
        } else if (name == QLatin1String("comment")) {
            message.disambiguation = xml.readElementText().toStdString();
        } else if (name == QLatin1String("translation")) {
            message.translation_type = xml.attributes().value("type").toString().toStdString();
            if (!message.numerus) message.forms.push_back(xml.readElementText().toStdString());
        } else if (name == QLatin1String("numerusform")) {
            message.forms.push_back(xml.readElementText().toStdString());
        }
    }
    if (xml.hasError()) throw std::runtime_error(path.string() + ": " + xml.errorString().toStdString());
    return result;
}

// The places a text leaves for values, %n and %Ln being one.
std::multiset<std::string> placeholders(const std::string& text) {
    static const QRegularExpression place(QStringLiteral("%L?(n|[1-9])"));
    std::multiset<std::string> found;
    for (const auto& match : place.globalMatch(QString::fromStdString(text)))
        found.insert(match.captured(1).toStdString());
    return found;
}

std::filesystem::path file_of(const std::string& language) {
    return std::filesystem::path(TRANSLATIONS_DIR) / (language + ".ts");
}

TEST(TranslationFiles, TheBuildEmbedsEveryFileInTheFolderAndNoOther) {
    std::set<std::string> in_folder;
    for (const auto& entry : std::filesystem::directory_iterator(TRANSLATIONS_DIR))
        if (entry.path().extension() == ".ts") in_folder.insert(entry.path().stem().string());
    const auto built = velmora::test_support::translated_languages();
    EXPECT_EQ(in_folder, std::set<std::string>(built.begin(), built.end()));
    EXPECT_EQ(built.size(), 15U);
}

class EachTranslation : public testing::TestWithParam<std::string> {};

// The translator reads a file embedded uncompressed in place, from the program's own pages; a
// compressed one it would unpack into a copy on the heap of every run in the language.
TEST_P(EachTranslation, IsEmbeddedForTheTranslatorToReadInPlace) {
    const QResource compiled(QString::fromStdString(":/i18n/" + GetParam() + ".qm"));
    ASSERT_TRUE(compiled.isValid());
    EXPECT_EQ(compiled.compressionAlgorithm(), QResource::NoCompression);
}

TEST_P(EachTranslation, EveryMessageIsTranslatedFinishedAndKeepsItsPlaceholders) {
    const TranslationFile file = read_translations(file_of(GetParam()));
    EXPECT_EQ(file.language, GetParam());
    ASSERT_FALSE(file.messages.empty());
    for (const Message& message : file.messages) {
        const std::string where = message.context + " / " + message.source + " " + message.disambiguation;
        EXPECT_EQ(message.translation_type, "") << where << " is not finished";
        ASSERT_FALSE(message.forms.empty()) << where;
        for (const std::string& form : message.forms) {
            EXPECT_FALSE(form.empty()) << where << " is untranslated";
            // A language may say a number of its own in words (Arabic's one and two), so a form
            // other than the last may leave %n out; every other value stays.
            const bool says_its_number = !message.numerus || &form == &message.forms.back();
            auto expected = placeholders(message.source);
            auto found = placeholders(form);
            if (!says_its_number) {
                expected.erase("n");
                found.erase("n");
            }
            EXPECT_EQ(found, expected) << where << ": \"" << form << '"';
        }
    }
}

TEST_P(EachTranslation, TranslatesTheSameMessagesAsGerman) {
    const auto keys = [](const TranslationFile& file) {
        std::set<std::string> result;
        for (const Message& message : file.messages)
            result.insert(message.context + '\n' + message.source + '\n' + message.disambiguation);
        return result;
    };
    EXPECT_EQ(keys(read_translations(file_of(GetParam()))), keys(read_translations(file_of("de"))));
}

INSTANTIATE_TEST_SUITE_P(Files, EachTranslation, testing::ValuesIn(velmora::test_support::translated_languages()));

// The check itself must see a fault: an unfinished message, a form left empty and a lost placeholder.
TEST(TranslationFiles, TheCheckSeesAFaultyFile) {
    const auto folder = std::filesystem::temp_directory_path() / "velmora-faulty-ts";
    std::filesystem::create_directories(folder);
    const auto path = folder / "xx.ts";
    QFile file(QString::fromStdString(path.string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<?xml version="1.0" encoding="utf-8"?><TS version="2.1" language="xx"><context><name>Main</name>
<message><source>Hours</source><translation type="unfinished">Uhr</translation></message>
<message numerus="yes"><source>%n Degrees</source><translation><numerusform>%n Grad</numerusform><numerusform></numerusform></translation></message>
<message><source>%1 (%2)</source><translation>%1</translation></message>
</context></TS>)");
    file.close();
    const TranslationFile faulty = read_translations(path);
    std::filesystem::remove_all(folder);
    ASSERT_EQ(faulty.messages.size(), 3U);
    EXPECT_EQ(faulty.messages[0].translation_type, "unfinished");
    EXPECT_EQ(faulty.messages[1].forms.size(), 2U);
    EXPECT_TRUE(faulty.messages[1].forms[1].empty());
    EXPECT_NE(placeholders(faulty.messages[2].forms[0]), placeholders(faulty.messages[2].source));
}

}  // namespace
