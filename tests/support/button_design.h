#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "window/main_names.h"

// The two picture buttons as their design sets them out, written once for the tests of the art
// files, of the window offscreen and of the real window. Sizes and places are in pixels at the
// standard density; colours are 0xRRGGBB.
namespace velmora::button_design {

// Inclusive columns and rows, counted from 0 at the picture's top-left pixel.
struct Rectangle {
    int left, top, right, bottom;

    constexpr int width() const { return right - left + 1; }
    constexpr int height() const { return bottom - top + 1; }
    constexpr bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    // The same rectangle on a grid `density` times as fine: each pixel becomes density x density.
    constexpr Rectangle scaled(int density) const {
        return {left * density, top * density, (right + 1) * density - 1, (bottom + 1) * density - 1};
    }
};

// An edge of the bevel shades steadily from its outer to its inner row or column.
struct EdgeShade {
    std::uint32_t outer, inner;
};

struct Bevel {
    EdgeShade top, left, bottom, right;
};

struct Button {
    std::string_view control;         // the image control that shows it
    const char* word;                 // the word on it, which is also its name for a screen reader
    std::string_view released_store;  // the hidden image controls it takes its pictures from
    std::string_view pressed_store;
    const char* file_stem;  // its pictures are <stem>-up and <stem>-down
    int x, y;               // the control's place in the client area
    int width, height;      // the picture's size
    Rectangle rectangle;    // the opaque button inside the transparent margin
    std::uint32_t face_top, face_bottom;
    Bevel raised;       // released
    Bevel sunken;       // pressed
    Rectangle letters;  // where the word's letters stand
    Rectangle emblem;   // the picture at the left of the face
    // Where a word in another language too long for the English word's columns may stand: the face
    // right of the emblem, clear of the bevel and of the word's shadow or glow.
    Rectangle free_face;
    // Where the pressed picture may differ beyond the bevel: the word's shadow, if it moves.
    std::optional<Rectangle> moving_shadow;
};

inline constexpr int bevel_width = 5;

// Whether a pixel of a picture drawn `density` times as dense lies in the bevel round the button's
// rectangle (given on that picture's grid): inside it, but within the bevel's width of an edge.
constexpr bool in_bevel(const Rectangle& rectangle, int x, int y, int density = 1) {
    const int bevel = bevel_width * density;
    const Rectangle inside{rectangle.left + bevel, rectangle.top + bevel, rectangle.right - bevel,
                           rectangle.bottom - bevel};
    return rectangle.contains(x, y) && !inside.contains(x, y);
}

inline constexpr Button calculate{
    .control = window::names::Command1,
    .word = "Calculate",
    .released_store = window::names::Normal,
    .pressed_store = window::names::Image1,
    .file_stem = "calculate",
    .x = 152,
    .y = 128,
    .width = 180,
    .height = 90,
    .rectangle = {9, 14, 168, 80},
    .face_top = 0x02D6FD,
    .face_bottom = 0x28A1D0,
    .raised = {{0x6FE9FF, 0x15D9FD}, {0x63E4FD, 0x18D3F8}, {0x0B2833, 0x2389B1}, {0x02343E, 0x06B3D6}},
    .sunken = {{0x004956, 0x01C6EA}, {0x034452, 0x04C3E7}, {0x83C7E2, 0x3EA9D4}, {0x6DE3FA, 0x1CD7FA}},
    .letters = {48, 39, 155, 57},
    .emblem = {13, 30, 46, 62},  // the smiling face
    .free_face = {48, 21, 161, 73},
    .moving_shadow = std::nullopt,
};

inline constexpr Button exit{
    .control = window::names::cmdExit,
    .word = "Exit",
    .released_store = window::names::Image2,
    .pressed_store = window::names::Image3,
    .file_stem = "exit",
    .x = 352,
    .y = 256,
    .width = 140,
    .height = 90,
    .rectangle = {16, 13, 120, 72},
    .face_top = 0x2EC35E,
    .face_bottom = 0x39A30C,
    .raised = {{0xA3E5B9, 0x45CA6F}, {0x5FD183, 0x3BC664}, {0x0E2904, 0x329413}, {0x12461B, 0x2DB14B}},
    .sunken = {{0x114C25, 0x2AB859}, {0x145627, 0x2BB552}, {0x95CE7D, 0x51B032}, {0x77D48B, 0x46C159}},
    .letters = {64, 36, 104, 54},
    .emblem = {26, 30, 56, 61},  // the red disc
    .free_face = {60, 21, 112, 64},
    // The shadow moves from below right of the letters to above left of them, a few pixels beyond.
    .moving_shadow = Rectangle{59, 31, 109, 59},
};

// Both picture buttons of the window.
inline constexpr Button buttons[] = {calculate, exit};

}  // namespace velmora::button_design
