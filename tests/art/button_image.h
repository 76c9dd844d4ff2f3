#pragma once

#include <vector>

#include "button_pictures.h"
#include "gif_file.h"

namespace velmora::art_test {

// A button picture's pixels as they reach the screen, read from its GIF or PNG file by the test's
// own readers: the colour of each pixel and whether it is drawn at all.
struct ButtonImage {
    int width{};
    int height{};
    std::vector<Colour> colours;
    std::vector<bool> opaque;

    Colour colour_at(int x, int y) const { return colours.at(index(x, y)); }
    bool opaque_at(int x, int y) const { return opaque.at(index(x, y)); }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x); }
};

ButtonImage load_button_image(const ButtonFile& file);

}  // namespace velmora::art_test
