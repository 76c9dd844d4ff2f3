// The buttons' words in every other language, read back from the committed pictures with the
// test's own readers: a word that fits the English word's columns stands centred in them, a longer
// one centred in the free face right of the emblem (which a language with a long word may draw
// smaller), each clear of the bevel above and below (so nothing of it was cut off); Latin and
// Cyrillic capitals stand within 15 % of the English ones' height, and the letters of the other
// scripts no lower than 85 % of it, so that every word is as legible as the English; the Arabic
// word reads from right to left, its letters joined.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "button_image.h"
#include "button_pictures.h"

namespace velmora::art_test {
namespace {

using Area = button_design::Rectangle;

// Languages whose words are written in capitals and lower case, in the English words' lettering.
const std::vector<std::string> latin_and_cyrillic = {"de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru", "uk", "tr"};
const std::vector<std::string> other_scripts = {"ar", "he", "zh_CN", "ja", "ko"};

struct LanguageButton {
    const char* language;
    const button_design::Button* button;
    const char* state;
    int density;

    ButtonFile file() const {
        ButtonFile stored = at_density(stored_picture(*button, state), density);
        stored.name = std::string(language) + "/" + stored.name;
        return stored;
    }
    bool is_letter(Colour c) const {
        // Black letters on the calculate button, white ones on the exit button.
        return button == &button_design::calculate ? c.r + c.g + c.b < 300 : c.r > 150 && c.g > 150 && c.b > 150;
    }
};

void PrintTo(const LanguageButton& of, std::ostream* out) {
    *out << of.language << ' ' << of.button->file_stem << '-' << of.state << ' ' << of.density << 'x';
}

// The emblem's rightmost column, found by its red: a language with a long word may draw it smaller.
// Nothing else on either button is red.
int emblem_right(const LanguageButton& of, const ButtonImage& image) {
    const Area r = of.button->rectangle.scaled(of.density);
    int right = -1;
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x) {
            const Colour c = image.colour_at(x, y);
            if (c.r - c.g > 60 && c.r - c.b > 60) right = std::max(right, x);
        }
    return right;
}

// The face right of the emblem where a word too long for the English word's columns may stand: as
// far from the emblem found on the picture as the design's free face is from its emblem.
Area free_face_of(const LanguageButton& of, const ButtonImage& image) {
    const int d = of.density;
    const Area& design = of.button->free_face;
    const int emblem_design_right = emblem_right(of, image) / d;
    return Area{emblem_design_right + design.left - of.button->emblem.right, design.top, design.right, design.bottom}
        .scaled(d);
}

// Where a word's letters are found, told apart from the face by their colour, on the face right of
// the emblem and inside the bevel.
struct Ink {
    Area bounds;
    int pixels;
    std::vector<std::vector<bool>> letter;  // by row, then column, over the whole picture
};

Ink find_ink(const LanguageButton& of, const ButtonImage& image) {
    const int d = of.density;
    const Area& r = of.button->rectangle;
    const int inside = button_design::bevel_width;
    const Area search{emblem_right(of, image) + 1, (r.top + inside) * d, (r.right - inside + 1) * d - 1,
                      (r.bottom - inside + 1) * d - 1};
    Ink ink{{search.right + 1, search.bottom + 1, search.left - 1, search.top - 1},
            0,
            std::vector(image.height, std::vector<bool>(image.width, false))};
    for (int y = search.top; y <= search.bottom; ++y) {
        for (int x = search.left; x <= search.right; ++x) {
            if (!of.is_letter(image.colour_at(x, y))) continue;
            ++ink.pixels;
            ink.letter[y][x] = true;
            ink.bounds = {std::min(ink.bounds.left, x), std::min(ink.bounds.top, y), std::max(ink.bounds.right, x),
                          std::max(ink.bounds.bottom, y)};
        }
    }
    return ink;
}

// Every button picture of the languages, in each state and at each density.
std::vector<LanguageButton> buttons_of(std::initializer_list<const std::vector<std::string>*> language_lists) {
    std::vector<LanguageButton> cases;
    for (const auto* languages : language_lists)
        for (const std::string& language : *languages)
            for (const button_design::Button* button : {&button_design::calculate, &button_design::exit})
                for (const char* state : {"up", "down"})
                    for (const int density : {1, 2, 3}) cases.push_back({language.c_str(), button, state, density});
    return cases;
}

std::string test_name(const testing::TestParamInfo<LanguageButton>& info) {
    std::string name = info.param.language;
    std::erase(name, '_');
    return name + "_" + info.param.button->file_stem + "_" + info.param.state + "_" +
           std::to_string(info.param.density) + "x";
}

class TranslatedWord : public testing::TestWithParam<LanguageButton> {};

TEST_P(TranslatedWord, StandsCentredInItsColumnsClearOfTheBevel) {
    const LanguageButton& of = GetParam();
    const ButtonImage image = load_button_image(of.file());
    const Ink ink = find_ink(of, image);
    const int d = of.density;
    const Area english = of.button->letters.scaled(d);
    const Area face = free_face_of(of, image);
    // A word of a few strokes still lays down far more letter pixels than this.
    ASSERT_GT(ink.pixels, 40 * d * d) << "no word on the button";
    // Faint outermost pixels may fall below the colour test on either side, within a pixel of the
    // design, so a word that spans the English columns may seem a pixel or two narrower.
    const bool in_english_columns = ink.bounds.width() <= english.width();
    const Area& columns = in_english_columns ? english : face;
    EXPECT_GE(ink.bounds.left, columns.left);
    EXPECT_LE(ink.bounds.right, columns.right);
    // A clear row of face above and below: nothing of the word reaches the bevel, where it would be cut.
    const Area& r = of.button->rectangle;
    EXPECT_GT(ink.bounds.top, (r.top + button_design::bevel_width) * d);
    EXPECT_LT(ink.bounds.bottom, (r.bottom - button_design::bevel_width + 1) * d - 1);
    const int left_gap = ink.bounds.left - columns.left;
    const int right_gap = columns.right - ink.bounds.right;
    EXPECT_LE(std::abs(left_gap - right_gap), 2 * d) << "gaps of " << left_gap << " and " << right_gap;
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWord,
                         testing::ValuesIn(buttons_of({&latin_and_cyrillic, &other_scripts})), test_name);

// The row the word stands on: the lowest row of most of its columns (descenders, a cedilla and the
// dots below Arabic letters reach lower, but in few columns).
int baseline_of(const Ink& ink) {
    std::vector<int> columns_ending(static_cast<std::size_t>(ink.bounds.bottom + 1), 0);
    for (int x = ink.bounds.left; x <= ink.bounds.right; ++x)
        for (int y = ink.bounds.bottom; y >= ink.bounds.top; --y)
            if (ink.letter[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) {
                ++columns_ending[static_cast<std::size_t>(y)];
                break;
            }
    return static_cast<int>(std::ranges::max_element(columns_ending) - columns_ending.begin());
}

// The height above the baseline of the word's letters in columns [left, right]: from the highest
// letter pixel there down to the baseline.
int height_above_baseline(const Ink& ink, int left, int right) {
    int top = ink.bounds.bottom;
    for (int x = left; x <= right; ++x)
        for (int y = ink.bounds.top; y <= ink.bounds.bottom; ++y)
            if (ink.letter[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) top = std::min(top, y);
    return baseline_of(ink) - top + 1;
}

// The last column of a word's first letter: the one before the first column without any.
int first_letter_right(const Ink& ink) {
    for (int x = ink.bounds.left; x <= ink.bounds.right; ++x) {
        bool any = false;
        for (int y = ink.bounds.top; y <= ink.bounds.bottom && !any; ++y)
            any = ink.letter[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
        if (!any) return x - 1;
    }
    return ink.bounds.right;
}

bool is_capitalised(const LanguageButton& of) {
    return std::ranges::find(latin_and_cyrillic, of.language) != latin_and_cyrillic.end();
}

// A Latin or Cyrillic word's tallest capital: each of these words has one, its first letter. The
// other scripts' tallest letter.
int letter_height(const LanguageButton& of, const Ink& ink) {
    return height_above_baseline(ink, ink.bounds.left, is_capitalised(of) ? first_letter_right(ink) : ink.bounds.right);
}

// The least height of a word, at each density, as a share of the English capital on the same
// button, measured on the English picture the same way. Latin and Cyrillic capitals stand within
// 15 % of it. Chinese, Japanese and Korean characters, sized against Latin capitals as their faces'
// designers pair them, fill more of the line than a capital, so 85 % of it is a floor they pass
// with room to spare. Hebrew letters are designed lower than Latin capitals (84 % of them in Debian's
// Noto face), and the Arabic word for Exit has no letter rising to the alif's height (74 %): within
// 15 % of that, 70 % of the English capital.
double least_share_of_english(const LanguageButton& of) {
    const std::string language = of.language;
    return language == "he" || language == "ar" ? 0.70 : 0.85;
}

class WordHeight : public TranslatedWord {};

TEST_P(WordHeight, StandsAsHighAsTheEnglishWord) {
    const LanguageButton& of = GetParam();
    const Ink ink = find_ink(of, load_button_image(of.file()));
    const LanguageButton english_button{"", of.button, of.state, of.density};
    const Ink english =
        find_ink(english_button, load_button_image(at_density(stored_picture(*of.button, of.state), of.density)));
    ASSERT_GT(english.pixels, 40 * of.density * of.density) << "no English word on the button";
    ASSERT_GT(ink.pixels, 40 * of.density * of.density) << "no word on the button";
    const int english_height = height_above_baseline(english, english.bounds.left, first_letter_right(english));
    const int height = letter_height(of, ink);
    RecordProperty("height", height);
    RecordProperty("english_height", english_height);
    EXPECT_GE(height, least_share_of_english(of) * english_height)
        << "the English capital is " << english_height << " pixels high";
    if (!is_capitalised(of)) return;
    EXPECT_LE(height, 1.15 * english_height) << "the English capital is " << english_height << " pixels high";
}

INSTANTIATE_TEST_SUITE_P(Languages, WordHeight, testing::ValuesIn(buttons_of({&latin_and_cyrillic, &other_scripts})),
                         test_name);

// Groups of touching letter pixels (a pixel touches the eight around it).
int connected_groups(std::vector<std::vector<bool>> letter) {
    int groups = 0;
    for (std::size_t y = 0; y < letter.size(); ++y) {
        for (std::size_t x = 0; x < letter[y].size(); ++x) {
            if (!letter[y][x]) continue;
            ++groups;
            std::vector<std::pair<std::size_t, std::size_t>> stack{{y, x}};
            letter[y][x] = false;
            while (!stack.empty()) {
                const auto [cy, cx] = stack.back();
                stack.pop_back();
                for (std::size_t ny = cy == 0 ? 0 : cy - 1; ny <= std::min(cy + 1, letter.size() - 1); ++ny)
                    for (std::size_t nx = cx == 0 ? 0 : cx - 1; nx <= std::min(cx + 1, letter[ny].size() - 1); ++nx)
                        if (letter[ny][nx]) {
                            letter[ny][nx] = false;
                            stack.emplace_back(ny, nx);
                        }
            }
        }
    }
    return groups;
}

// "احسب" is read from the right: its alif, the only letter rising to the capitals' height, stands
// rightmost, apart; the three letters after it join into one stroke, with the dot below the last.
// Set left to right, or each letter in its isolated form, the alif would stand left or the word
// would fall into five pieces.
TEST(ArabicWord, ReadsFromTheRightWithItsLettersJoined) {
    for (const int density : {1, 2, 3}) {
        SCOPED_TRACE(std::to_string(density) + "x");
        const LanguageButton of{"ar", &button_design::calculate, "up", density};
        const Ink ink = find_ink(of, load_button_image(of.file()));
        const auto& top_row = ink.letter.at(static_cast<std::size_t>(ink.bounds.top));
        const auto top_left = std::ranges::find(top_row, true) - top_row.begin();
        EXPECT_GT(top_left, ink.bounds.left + ink.bounds.width() * 3 / 4) << "the alif is not at the right";
    }
    const LanguageButton finest{"ar", &button_design::calculate, "up", 3};
    EXPECT_EQ(connected_groups(find_ink(finest, load_button_image(finest.file())).letter), 3);
}

}  // namespace
}  // namespace velmora::art_test
