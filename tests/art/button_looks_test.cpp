#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>

#include "button_image.h"
#include "button_pictures.h"

namespace velmora::art_test {
namespace {

using Area = button_design::Rectangle;

// Every look is checked in the standard picture and in those drawn for twice and three times the density.
const auto densities = testing::Values(1, 2, 3);

template <class Case>
std::string name_at_density(const Case& info) {
    return test_name_of(std::get<0>(info.param).file) + "_" + std::to_string(std::get<1>(info.param)) + "x";
}

// Pressing turns the bevel and, on the exit button, moves the shadow of the
// word; every other pixel must stay as it is, so nothing seems to shift.
struct ButtonPair {
    ButtonFile released;
    ButtonFile pressed;
    std::optional<Area> shadow_area;
    std::optional<Area> emblem_over_bevel;  // where the emblem's edge lies on the bevel and hides it
};

class PressedAgainstReleased : public testing::TestWithParam<std::tuple<ButtonPair, int>> {};

// Pixels outside the button rectangle are transparent in both pictures, whatever colour they hold.
TEST_P(PressedAgainstReleased, DifferOnlyInTheWholeBevelAndTheShadowArea) {
    const auto& [pair, density] = GetParam();
    const ButtonFile released_file = at_density(pair.released, density);
    const ButtonImage released = load_button_image(released_file);
    const ButtonImage pressed = load_button_image(at_density(pair.pressed, density));
    ASSERT_EQ(released.width, pressed.width);
    ASSERT_EQ(released.height, pressed.height);
    int changed_outside_bevel = 0;
    for (int y = 0; y < released.height; ++y) {
        for (int x = 0; x < released.width; ++x) {
            if (!released.opaque_at(x, y) && !pressed.opaque_at(x, y)) continue;
            const bool differs = released.colour_at(x, y) != pressed.colour_at(x, y) ||
                                 released.opaque_at(x, y) != pressed.opaque_at(x, y);
            if (released_file.in_bevel(x, y)) {
                const bool hidden = pair.emblem_over_bevel && pair.emblem_over_bevel->scaled(density).contains(x, y);
                EXPECT_TRUE(differs || hidden) << "bevel pixel (" << x << ", " << y << ") did not turn";
            } else if (differs) {
                ++changed_outside_bevel;
                EXPECT_TRUE(pair.shadow_area && pair.shadow_area->scaled(density).contains(x, y))
                    << "pixel (" << x << ", " << y << ") changed outside the bevel";
            }
        }
    }
    EXPECT_EQ(changed_outside_bevel > 0, pair.shadow_area.has_value());
}

// The smiling face's leftmost column lies on the bevel's innermost one.
constexpr Area smiley = button_design::calculate.emblem;
constexpr Area smiley_on_bevel{smiley.left, smiley.top, smiley.left, smiley.bottom};

INSTANTIATE_TEST_SUITE_P(
    Buttons, PressedAgainstReleased,
    testing::Combine(testing::Values(ButtonPair{calculate_up, calculate_down, button_design::calculate.moving_shadow,
                                                smiley_on_bevel},
                                     ButtonPair{exit_up, exit_down, button_design::exit.moving_shadow, std::nullopt}),
                     densities),
    [](const auto& info) {
        return test_name_of(std::get<0>(info.param).released) + "_" + std::to_string(std::get<1>(info.param)) + "x";
    });

Colour hex(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

bool near(Colour a, Colour b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string describe(Colour c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
    return text;
}

using button_design::EdgeShade;

// Bevel colours per edge and face colours per picture.
struct ButtonShades {
    ButtonFile file;
    button_design::Bevel bevel;
    std::uint32_t face_top, face_bottom;
};

ButtonShades shades_of(const ButtonFile& file, const button_design::Button& button, bool pressed) {
    return {file, pressed ? button.sunken : button.raised, button.face_top, button.face_bottom};
}

class ButtonShading : public testing::TestWithParam<std::tuple<ButtonShades, int>> {};

// Each bevel edge shades linearly over its five pixels of the design (ten at
// twice the density) from the outer to the inner colour: sampled across the top
// and bottom edges in the middle, across the side edges near the top, clear of
// the mitred corners and of the emblem.
TEST_P(ButtonShading, BevelEdgesShadeLinearlyFromOuterToInner) {
    const auto& [shades, density] = GetParam();
    const ButtonFile f = at_density(shades.file, density);
    const ButtonImage gif = load_button_image(f);
    const int middle_x = (f.left + f.right) / 2;
    const int middle_y = f.top + 10 * density;
    const int depths = button_design::bevel_width * density;
    struct Edge {
        const char* name;
        EdgeShade shade;
        int x, y, step_x, step_y;
    };
    const Edge edges[] = {{"top", shades.bevel.top, middle_x, f.top, 0, 1},
                          {"left", shades.bevel.left, f.left, middle_y, 1, 0},
                          {"bottom", shades.bevel.bottom, middle_x, f.bottom, 0, -1},
                          {"right", shades.bevel.right, f.right, middle_y, -1, 0}};
    for (const Edge& edge : edges) {
        for (int depth = 0; depth < depths; ++depth) {
            const Colour outer = hex(edge.shade.outer);
            const Colour inner = hex(edge.shade.inner);
            const auto channel = [depth, depths](int from, int to) {
                return static_cast<std::uint8_t>(std::lround(from + (to - from) * depth / (depths - 1.0)));
            };
            const Colour expected{channel(outer.r, inner.r), channel(outer.g, inner.g), channel(outer.b, inner.b)};
            const Colour actual = gif.colour_at(edge.x + edge.step_x * depth, edge.y + edge.step_y * depth);
            EXPECT_TRUE(near(actual, expected, 1)) << edge.name << " edge at depth " << depth << ": "
                                                   << describe(actual) << " instead of " << describe(expected);
        }
    }
}

// The face runs from its top to its bottom colour; sampled near the right,
// clear of the emblem and the word. The colour table may round a little.
TEST_P(ButtonShading, FaceRunsFromItsTopToItsBottomColour) {
    const auto& [shades, density] = GetParam();
    const ButtonFile f = at_density(shades.file, density);
    const ButtonImage gif = load_button_image(f);
    const int x = f.right - 8 * density;
    const int top = f.top + 5 * density;
    const int bottom = f.bottom - 5 * density;
    EXPECT_TRUE(near(gif.colour_at(x, top), hex(shades.face_top), 4)) << describe(gif.colour_at(x, top));
    EXPECT_TRUE(near(gif.colour_at(x, bottom), hex(shades.face_bottom), 4)) << describe(gif.colour_at(x, bottom));
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonShading,
                         testing::Combine(testing::Values(shades_of(exit_up, button_design::exit, false),
                                                          shades_of(exit_down, button_design::exit, true),
                                                          shades_of(calculate_up, button_design::calculate, false),
                                                          shades_of(calculate_down, button_design::calculate, true)),
                                          densities),
                         [](const auto& info) { return name_at_density(info); });

// Where the letters of a word are, told apart from the face by a colour test.
struct WordPlacement {
    ButtonFile file;
    Area expected;
    bool (*is_letter)(Colour);
};

class Lettering : public testing::TestWithParam<std::tuple<WordPlacement, int>> {};

// At a higher density the word fills the same place of the design, scaled.
TEST_P(Lettering, WordFillsExactlyItsColumnsAndRows) {
    const auto& [word_at_1x, density] = GetParam();
    const WordPlacement word{at_density(word_at_1x.file, density), word_at_1x.expected.scaled(density),
                             word_at_1x.is_letter};
    const ButtonImage gif = load_button_image(word.file);
    // Search the face beside the emblem, leaving out the bevel. The smiling face ends a column
    // short of its word, whose dark outlines would pass for letters.
    const int step = 6 * density;
    const Area search{word.expected.left - density, word.file.top + step, word.expected.right + step,
                      word.file.bottom - step};
    Area ink{search.right + 1, search.bottom + 1, search.left - 1, search.top - 1};
    int letter_pixels = 0;
    for (int y = search.top; y <= search.bottom; ++y) {
        for (int x = search.left; x <= search.right; ++x) {
            if (!word.is_letter(gif.colour_at(x, y))) continue;
            ++letter_pixels;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x), std::max(ink.bottom, y)};
        }
    }
    ASSERT_GT(letter_pixels, 0);
    // On a finer grid a letter's outermost pixels may be too faint to count as letter; they still
    // lie in the design's outermost pixel.
    const auto within_the_edge_pixel = [density](int found_edge, int expected_edge, int inwards) {
        const int depth = (found_edge - expected_edge) * inwards;
        return depth >= 0 && depth < density;
    };
    EXPECT_PRED3(within_the_edge_pixel, ink.left, word.expected.left, 1);
    EXPECT_PRED3(within_the_edge_pixel, ink.right, word.expected.right, -1);
    EXPECT_PRED3(within_the_edge_pixel, ink.top, word.expected.top, 1);
    EXPECT_PRED3(within_the_edge_pixel, ink.bottom, word.expected.bottom, -1);
}

bool is_white_letter(Colour c) { return c.r > 150 && c.g > 150 && c.b > 150; }
bool is_black_letter(Colour c) { return c.r + c.g + c.b < 300; }

constexpr Area exit_word = button_design::exit.letters;
constexpr Area calculate_word = button_design::calculate.letters;

INSTANTIATE_TEST_SUITE_P(Buttons, Lettering,
                         testing::Combine(testing::Values(WordPlacement{exit_up, exit_word, is_white_letter},
                                                          WordPlacement{exit_down, exit_word, is_white_letter},
                                                          WordPlacement{calculate_up, calculate_word, is_black_letter},
                                                          WordPlacement{calculate_down, calculate_word,
                                                                        is_black_letter}),
                                          densities),
                         [](const auto& info) { return name_at_density(info); });

}  // namespace
}  // namespace velmora::art_test
