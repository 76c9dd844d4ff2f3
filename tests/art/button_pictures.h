#pragma once

#include <string>
#include <vector>

#include "tests/support/button_design.h"

namespace velmora::art_test {

// A stored button picture and where its opaque button rectangle lies
// (inclusive columns and rows, counted from 0 at the top-left pixel).
struct ButtonFile {
    std::string name;
    int width;
    int height;
    int left;
    int top;
    int right;
    int bottom;
    int density = 1;  // pixels of the file for each pixel of the picture's design

    bool in_button(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    bool in_bevel(int x, int y) const { return button_design::in_bevel({left, top, right, bottom}, x, y, density); }
};

// A test name for a picture: its file name without extension, hyphen and at sign.
inline std::string test_name_of(const ButtonFile& file) {
    std::string name = file.name.substr(0, file.name.find('.'));
    std::erase(name, '-');
    std::erase(name, '@');
    return name;
}

// The same button drawn for a screen `density` times as dense, in a PNG file of its own: every
// size and place is the design's, scaled exactly.
inline ButtonFile at_density(const ButtonFile& file, int density) {
    if (density == 1) return file;
    const std::string stem = file.name.substr(0, file.name.find('.'));
    return {stem + "@" + std::to_string(density) + "x.png",
            file.width * density,
            file.height * density,
            file.left * density,
            file.top * density,
            (file.right + 1) * density - 1,
            (file.bottom + 1) * density - 1,
            density};
}

// The stored picture of a button in one of its states ("up" or "down").
inline ButtonFile stored_picture(const button_design::Button& button, const char* state) {
    const button_design::Rectangle r = button.rectangle;
    return {std::string(button.file_stem) + "-" + state + ".gif",
            button.width,
            button.height,
            r.left,
            r.top,
            r.right,
            r.bottom};
}

inline const ButtonFile calculate_up = stored_picture(button_design::calculate, "up");
inline const ButtonFile calculate_down = stored_picture(button_design::calculate, "down");
inline const ButtonFile exit_up = stored_picture(button_design::exit, "up");
inline const ButtonFile exit_down = stored_picture(button_design::exit, "down");

// Every button picture drawn for denser screens.
inline std::vector<ButtonFile> dense_button_files() {
    std::vector<ButtonFile> files;
    for (const int density : {2, 3})
        for (const ButtonFile& file : {calculate_up, calculate_down, exit_up, exit_down})
            files.push_back(at_density(file, density));
    return files;
}

}  // namespace velmora::art_test
