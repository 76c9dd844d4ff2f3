#pragma once

// What the window says in each language, written down apart from the program: the glossary's words
// (read from docs/glossary.md, where the translations take theirs from) and the answer for a quarter
// past nine as each language writes it. Shared by the tests of the window offscreen and on a real
// desktop.

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace velmora::window_words {

// Term, then language, then word.
using Glossary = std::map<std::string, std::map<std::string, std::string>>;

namespace detail {

inline std::vector<std::string> cells(const std::string& row) {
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

}  // namespace detail

// The glossary's tables of the window's words; empty if the file holds none.
inline Glossary window_words(const std::filesystem::path& glossary_file) {
    Glossary words;
    std::ifstream file(glossary_file);
    std::string line;
    bool in_window_section = false;
    std::vector<std::string> header;
    while (std::getline(file, line)) {
        if (line.starts_with("## ")) in_window_section = line == "## The window";
        if (!in_window_section || !line.starts_with("|")) continue;
        const auto row = detail::cells(line);
        if (row.front() == "English")
            header = row;
        else if (!row.front().starts_with("---"))
            for (std::size_t column = 1; column < row.size() && column < header.size(); ++column)
                words[row.front()][header[column]] = row[column];
    }
    return words;
}

// The answer for a quarter past nine, as each language writes it.
inline const std::map<std::string, std::string> answers_at_quarter_past_nine{
    {"de", "172,5 Grad"},     {"fr", "172,5 degrés"}, {"es", "172,5 grados"},  {"it", "172,5 gradi"},
    {"pt_BR", "172,5 graus"}, {"nl", "172,5 graden"}, {"pl", "172,5 stopnia"}, {"ru", "172,5 градуса"},
    {"uk", "172,5 градуса"},  {"tr", "172,5 derece"}, {"ar", "١٧٢٫٥ درجة"},    {"he", "172.5 מעלות"},
    {"zh_CN", "172.5度"},     {"ja", "172.5度"},      {"ko", "172.5도"},
};

// The window's English words, none of which may show in another language unless the glossary's own
// word for its term holds it: a word the language shares with English (French "Minutes", Dutch
// "team") is its own. The term is empty for a word of no term of its own.
struct EnglishWord {
    const char* english;
    const char* term;
};

inline constexpr EnglishWord english_words[]{
    {"Hours", "Hours"}, {"Minutes", "Minutes"}, {"Calculate", "Calculate"},     {"Exit", "Exit"}, {"Answer", "Answer"},
    {"Degrees", ""},    {"Return", ""},         {"team", "by the Velmora team"}};

}  // namespace velmora::window_words
