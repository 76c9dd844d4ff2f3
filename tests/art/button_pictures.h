#pragma once

#include <string>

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

    bool in_button(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    bool in_bevel(int x, int y) const {
        constexpr int bevel = 5;
        return in_button(x, y) && !(x >= left + bevel && x <= right - bevel && y >= top + bevel && y <= bottom - bevel);
    }
};

// A test name for a picture: its file name without extension and hyphen.
inline std::string test_name_of(const ButtonFile& file) {
    std::string name = file.name.substr(0, file.name.find('.'));
    std::erase(name, '-');
    return name;
}

inline const ButtonFile calculate_up{"calculate-up.gif", 180, 90, 9, 14, 168, 80};
inline const ButtonFile calculate_down{"calculate-down.gif", 180, 90, 9, 14, 168, 80};
inline const ButtonFile exit_up{"exit-up.gif", 140, 90, 16, 13, 120, 72};
inline const ButtonFile exit_down{"exit-down.gif", 140, 90, 16, 13, 120, 72};

}  // namespace velmora::art_test
