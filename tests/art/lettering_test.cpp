// The generator's lettering of other languages: its words are the glossary's, and a character its
// face lacks stops it rather than drawing the face's empty box.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/artgen/button_words.h"
#include "tools/artgen/shaping.h"
#include "tools/artgen/typeface.h"

namespace velmora::artgen {
namespace {

std::vector<std::string> cells_of(const std::string& row) {
    std::vector<std::string> cells;
    std::stringstream stream(row);
    std::string cell;
    std::getline(stream, cell, '|');  // before the first bar
    while (std::getline(stream, cell, '|')) {
        const auto first = cell.find_first_not_of(' ');
        const auto last = cell.find_last_not_of(' ');
        cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
    }
    return cells;
}

// The glossary's translations of an English word, by language, from every table that has a row for it.
std::map<std::string, std::string> glossary_row(const std::string& english) {
    std::ifstream glossary(GLOSSARY_FILE);
    std::map<std::string, std::string> words;
    std::vector<std::string> languages;
    for (std::string line; std::getline(glossary, line);) {
        if (!line.starts_with("|")) continue;
        const std::vector<std::string> cells = cells_of(line);
        if (cells.front() == "English") languages = cells;
        if (cells.front() != english) continue;
        for (std::size_t column = 1; column < cells.size() && column < languages.size(); ++column)
            words[languages[column]] = cells[column];
    }
    return words;
}

TEST(ButtonWords, AreTheGlossarysWordsForEveryLanguage) {
    const auto calculate = glossary_row("Calculate");
    const auto exit = glossary_row("Exit");
    ASSERT_EQ(calculate.size(), std::size(translated_button_words)) << "languages in the glossary and the generator";
    ASSERT_EQ(exit.size(), std::size(translated_button_words));
    for (const ButtonWords& words : translated_button_words) {
        const std::string language(words.folder);
        EXPECT_EQ(words.calculate, calculate.at(language)) << language;
        EXPECT_EQ(words.exit, exit.at(language)) << language;
    }
}

// The English words' face has no Chinese characters nor Hebrew letters: each word must stop the
// generator, naming a character it lacks, the word and the font.
TEST(Shaping, ACharacterTheFaceLacksStopsItNamingCharacterWordAndFont) {
    Typeface latin(ARTGEN_FONT_FILE);
    const struct {
        std::string word;
        std::string missing;
    } cases[] = {{"计算", "计"}, {"Calcul计", "计"}, {"חשב", "ב"}};
    for (const auto& [word, missing] : cases) {
        SCOPED_TRACE(word);
        try {
            static_cast<void>(shape_word(latin, word));
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.contains(ARTGEN_FONT_FILE)) << message;
            EXPECT_TRUE(message.contains("\"" + word + "\"")) << message;
            EXPECT_TRUE(message.contains("\"" + missing + "\"")) << message;
        }
    }
}

// In its own face the same word shapes, one glyph for each letter.
TEST(Shaping, AWordInItsOwnFaceGivesAGlyphForEachLetter) {
    Typeface hebrew(ARTGEN_HEBREW_FONT_FILE);
    EXPECT_EQ(shape_word(hebrew, "חשב").glyphs.size(), 3u);
}

}  // namespace
}  // namespace velmora::artgen
