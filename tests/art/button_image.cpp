/*
 * Turns a stored button picture into a ButtonImage with one colour and one drawn-or-not flag per
 * pixel, row by row from the top-left. GIF files go through the test's GIF reader and all other
 * files through its PNG reader.
 */
#include "button_image.h"

#include <utility>

#include "art_files.h"
#include "png_file.h"

namespace velmora::art_test {
namespace {

ButtonImage from_gif(const GifFile& gif) {
    ButtonImage image{gif.width, gif.height, {}, {}};
    for (int y = 0; std::cmp_less(y, gif.height); ++y) {
        for (int x = 0; std::cmp_less(x, gif.width); ++x) {
            image.colours.push_back(gif.colour_at(x, y));
            // A pixel is drawn unless its index is the first graphic control's transparent index.
            // at() throws if the file has no graphic control.
            image.opaque.push_back(gif.index_at(x, y) != gif.controls.at(0).transparent_index);
        }
    }
    return image;
}

ButtonImage from_png(const PngFile& png) {
    ButtonImage image{static_cast<int>(png.width), static_cast<int>(png.height), {}, {}};
    for (const Rgba pixel : png.pixels) {
        image.colours.push_back({pixel.r, pixel.g, pixel.b});
        // Only full alpha counts as drawn, so a partly transparent pixel counts as not drawn.
        image.opaque.push_back(pixel.a == 255);
    }
    return image;
}

}  // namespace

ButtonImage load_button_image(const ButtonFile& file) {
    const auto bytes = read_bytes(committed_art(file.name));
    return file.name.ends_with(".gif") ? from_gif(parse_gif(bytes)) : from_png(parse_png(bytes));
}

}  // namespace velmora::art_test
