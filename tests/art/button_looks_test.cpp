#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "art_files.h"
#include "button_pictures.h"
#include "gif_file.h"

namespace velmora::art_test {
namespace {

GifFile load(const ButtonFile& file) { return parse_gif(read_bytes(committed_art(file.name))); }

struct Area {
    int left;
    int top;
    int right;
    int bottom;
    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Pressing turns the bevel and, on the exit button, moves the shadow of the
// word; every other pixel must stay as it is, so nothing seems to shift.
struct ButtonPair {
    ButtonFile released;
    ButtonFile pressed;
    std::optional<Area> shadow_area;
    std::optional<Area> emblem_over_bevel;  // where the emblem's edge lies on the bevel and hides it
};

class PressedAgainstReleased : public testing::TestWithParam<ButtonPair> {};

TEST_P(PressedAgainstReleased, DifferOnlyInTheWholeBevelAndTheShadowArea) {
    const ButtonPair& pair = GetParam();
    const GifFile released = load(pair.released);
    const GifFile pressed = load(pair.pressed);
    int changed_outside_bevel = 0;
    for (int y = 0; y < released.height; ++y) {
        for (int x = 0; x < released.width; ++x) {
            const bool differs = released.colour_at(x, y) != pressed.colour_at(x, y);
            if (pair.released.in_bevel(x, y)) {
                const bool hidden = pair.emblem_over_bevel && pair.emblem_over_bevel->contains(x, y);
                EXPECT_TRUE(differs || hidden) << "bevel pixel (" << x << ", " << y << ") did not turn";
            } else if (differs) {
                ++changed_outside_bevel;
                EXPECT_TRUE(pair.shadow_area && pair.shadow_area->contains(x, y))
                    << "pixel (" << x << ", " << y << ") changed outside the bevel";
            }
        }
    }
    EXPECT_EQ(changed_outside_bevel > 0, pair.shadow_area.has_value());
}

// The exit word spans columns 64..104 and rows 36..54; its shadow reaches a few pixels beyond.
constexpr Area exit_shadow_area{59, 31, 109, 59};
// The smiling face spans columns 13..46, so its leftmost column lies on the bevel's innermost one.
constexpr Area smiley_on_bevel{13, 30, 13, 62};

INSTANTIATE_TEST_SUITE_P(Buttons, PressedAgainstReleased,
                         testing::Values(ButtonPair{calculate_up, calculate_down, std::nullopt, smiley_on_bevel},
                                         ButtonPair{exit_up, exit_down, exit_shadow_area, std::nullopt}),
                         [](const auto& info) { return info.index == 0 ? "calculate" : "exit"; });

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

struct EdgeShade {
    std::uint32_t outer;
    std::uint32_t inner;
};

// Bevel colours per edge (top, left, bottom, right) and face colours per picture.
struct ButtonShades {
    ButtonFile file;
    EdgeShade top, left, bottom, right;
    std::uint32_t face_top, face_bottom;
};

class ButtonShading : public testing::TestWithParam<ButtonShades> {};

// Each bevel edge shades linearly over its five pixels from the outer to the
// inner colour: sampled across the top and bottom edges in the middle, across
// the side edges near the top, clear of the mitred corners and of the emblem.
TEST_P(ButtonShading, BevelEdgesShadeLinearlyFromOuterToInner) {
    const ButtonShades& shades = GetParam();
    const ButtonFile& f = shades.file;
    const GifFile gif = load(f);
    const int middle_x = (f.left + f.right) / 2;
    const int middle_y = f.top + 10;
    struct Edge {
        const char* name;
        EdgeShade shade;
        int x, y, step_x, step_y;
    };
    const Edge edges[] = {{"top", shades.top, middle_x, f.top, 0, 1},
                          {"left", shades.left, f.left, middle_y, 1, 0},
                          {"bottom", shades.bottom, middle_x, f.bottom, 0, -1},
                          {"right", shades.right, f.right, middle_y, -1, 0}};
    for (const Edge& edge : edges) {
        for (int depth = 0; depth < 5; ++depth) {
            const Colour outer = hex(edge.shade.outer);
            const Colour inner = hex(edge.shade.inner);
            const auto channel = [depth](int from, int to) {
                return static_cast<std::uint8_t>(std::lround(from + (to - from) * depth / 4.0));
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
    const ButtonShades& shades = GetParam();
    const ButtonFile& f = shades.file;
    const GifFile gif = load(f);
    const int x = f.right - 8;
    EXPECT_TRUE(near(gif.colour_at(x, f.top + 5), hex(shades.face_top), 4)) << describe(gif.colour_at(x, f.top + 5));
    EXPECT_TRUE(near(gif.colour_at(x, f.bottom - 5), hex(shades.face_bottom), 4))
        << describe(gif.colour_at(x, f.bottom - 5));
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonShading,
                         testing::Values(ButtonShades{exit_up,
                                                      {0xA3E5B9, 0x45CA6F},
                                                      {0x5FD183, 0x3BC664},
                                                      {0x0E2904, 0x329413},
                                                      {0x12461B, 0x2DB14B},
                                                      0x2EC35E,
                                                      0x39A30C},
                                         ButtonShades{exit_down,
                                                      {0x114C25, 0x2AB859},
                                                      {0x145627, 0x2BB552},
                                                      {0x95CE7D, 0x51B032},
                                                      {0x77D48B, 0x46C159},
                                                      0x2EC35E,
                                                      0x39A30C},
                                         ButtonShades{calculate_up,
                                                      {0x6FE9FF, 0x15D9FD},
                                                      {0x63E4FD, 0x18D3F8},
                                                      {0x0B2833, 0x2389B1},
                                                      {0x02343E, 0x06B3D6},
                                                      0x02D6FD,
                                                      0x28A1D0},
                                         ButtonShades{calculate_down,
                                                      {0x004956, 0x01C6EA},
                                                      {0x034452, 0x04C3E7},
                                                      {0x83C7E2, 0x3EA9D4},
                                                      {0x6DE3FA, 0x1CD7FA},
                                                      0x02D6FD,
                                                      0x28A1D0}),
                         [](const auto& info) { return test_name_of(info.param.file); });

// Where the letters of a word are, told apart from the face by a colour test.
struct WordPlacement {
    ButtonFile file;
    Area expected;
    bool (*is_letter)(Colour);
};

class Lettering : public testing::TestWithParam<WordPlacement> {};

TEST_P(Lettering, WordFillsExactlyItsColumnsAndRows) {
    const WordPlacement& word = GetParam();
    const GifFile gif = load(word.file);
    // Search the face beside the emblem, leaving out the bevel.
    const Area search{word.expected.left - 6, word.file.top + 6, word.expected.right + 6, word.file.bottom - 6};
    std::optional<Area> found;
    for (int y = search.top; y <= search.bottom; ++y) {
        for (int x = search.left; x <= search.right; ++x) {
            if (!word.is_letter(gif.colour_at(x, y))) continue;
            if (!found) found = Area{x, y, x, y};
            found = Area{std::min(found->left, x), std::min(found->top, y), std::max(found->right, x),
                         std::max(found->bottom, y)};
        }
    }
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->left, word.expected.left);
    EXPECT_EQ(found->right, word.expected.right);
    EXPECT_EQ(found->top, word.expected.top);
    EXPECT_EQ(found->bottom, word.expected.bottom);
}

bool is_white_letter(Colour c) { return c.r > 150 && c.g > 150 && c.b > 150; }
bool is_black_letter(Colour c) { return c.r + c.g + c.b < 300; }

constexpr Area exit_word{64, 36, 104, 54};
constexpr Area calculate_word{48, 39, 155, 57};

INSTANTIATE_TEST_SUITE_P(Buttons, Lettering,
                         testing::Values(WordPlacement{exit_up, exit_word, is_white_letter},
                                         WordPlacement{exit_down, exit_word, is_white_letter},
                                         WordPlacement{calculate_up, calculate_word, is_black_letter},
                                         WordPlacement{calculate_down, calculate_word, is_black_letter}),
                         [](const auto& info) { return test_name_of(info.param.file); });

}  // namespace
}  // namespace velmora::art_test
