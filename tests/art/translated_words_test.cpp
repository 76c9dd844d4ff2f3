// The buttons' words in every other language, read back from the committed pictures with the
// test's own readers: a word that fits the English word's columns stands centred in them, a longer
// one centred in the free face right of the emblem, each clear of the bevel above and below (so
// nothing of it was cut off); Latin and Cyrillic capitals stand within 15 % of the English ones'
// height, so that a long word is as legible as the English; the Arabic word reads from right to
// left, its letters joined.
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
    const Area search{(of.button->emblem.right + 1) * d, (r.top + inside) * d, (r.right - inside + 1) * d - 1,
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
// The words of the scripts with capitals, which are held to the English word's size.
class CapitalisedWord : public TranslatedWord {};

// The height of a word's first letter, a capital in every Latin and Cyrillic word: the letter
// pixels of the columns from the word's left up to the first column without any.
int first_letter_height(const Ink& ink) {
    int top = ink.bounds.bottom;
    int bottom = ink.bounds.top;
    for (int x = ink.bounds.left; x <= ink.bounds.right; ++x) {
        bool any = false;
        for (int y = ink.bounds.top; y <= ink.bounds.bottom; ++y) {
            if (!ink.letter[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) continue;
            any = true;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        if (!any) break;
    }
    return bottom - top + 1;
}

TEST_P(TranslatedWord, StandsCentredInItsColumnsClearOfTheBevel) {
    const LanguageButton& of = GetParam();
    const ButtonImage image = load_button_image(of.file());
    const Ink ink = find_ink(of, image);
    const int d = of.density;
    const Area english = of.button->letters.scaled(d);
    const Area face = of.button->free_face.scaled(d);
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

// A long word takes the face the button offers before it is made smaller: its capitals stand within
// 15 % of the English word's, measured on the English picture the same way, unless it spans the
// whole free face already, narrowed as far as the lettering allows.
TEST_P(CapitalisedWord, IsAsLargeAsTheFaceAllows) {
    const LanguageButton& of = GetParam();
    const Ink ink = find_ink(of, load_button_image(of.file()));
    const LanguageButton english_button{"", of.button, of.state, of.density};
    const ButtonFile english_file = at_density(stored_picture(*of.button, of.state), of.density);
    const Ink english = find_ink(english_button, load_button_image(english_file));
    ASSERT_GT(english.pixels, 40 * of.density * of.density) << "no English word on the button";
    const int english_height = first_letter_height(english);
    if (first_letter_height(ink) >= english_height * 0.85) return;
    const Area face = of.button->free_face.scaled(of.density);
    EXPECT_GE(ink.bounds.width(), face.width() - 2 * of.density)
        << "the first capital is " << first_letter_height(ink) << " pixels high, the English " << english_height
        << ", yet the word spans only " << ink.bounds.width() << " of the free face's " << face.width() << " columns";
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWord,
                         testing::ValuesIn(buttons_of({&latin_and_cyrillic, &other_scripts})), test_name);
INSTANTIATE_TEST_SUITE_P(Languages, CapitalisedWord, testing::ValuesIn(buttons_of({&latin_and_cyrillic})), test_name);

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
