// artgen: draws every picture of the program's window from code and writes
// them into the folder given on the command line. The output depends on
// nothing but this code, the libraries and the font, so each run gives the
// same bytes.

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/artgen/app_icon.h"
#include "tools/artgen/background.h"
#include "tools/artgen/calculate_button.h"
#include "tools/artgen/exit_button.h"
#include "tools/artgen/file_output.h"
#include "tools/artgen/gif_writer.h"
#include "tools/artgen/ico_writer.h"
#include "tools/artgen/icon_files.h"
#include "tools/artgen/jpeg_writer.h"
#include "tools/artgen/png_writer.h"

namespace velmora::artgen {
namespace {

void write_button(const std::filesystem::path& path, const ButtonPicture& picture) {
    write_file(path, encode_gif(to_indexed_image(picture)));
}

// The name of a picture drawn for a denser screen: "exit-up@2x.png" beside "exit-up.gif".
std::string dense_name(std::string_view stem, int density, std::string_view extension) {
    std::string name(stem);
    name.append("@").append(std::to_string(density)).append("x.").append(extension);
    return name;
}

// Denser screens get the same pictures drawn afresh on a finer grid, not enlarged.
void write_dense_button(const std::filesystem::path& path, const ButtonPicture& picture) {
    write_file(path, encode_png(rgba_of(picture.canvas, picture.button.scaled(picture.canvas.density()))));
}

void write_buttons(const std::filesystem::path& folder, Typeface& typeface) {
    write_button(folder / "calculate-up.gif", draw_calculate_button(ButtonState::released, typeface, 1));
    write_button(folder / "calculate-down.gif", draw_calculate_button(ButtonState::pressed, typeface, 1));
    write_button(folder / "exit-up.gif", draw_exit_button(ButtonState::released, typeface, 1));
    write_button(folder / "exit-down.gif", draw_exit_button(ButtonState::pressed, typeface, 1));
    for (const int density : {2, 3}) {
        const auto path = [&](std::string_view stem) { return folder / dense_name(stem, density, "png"); };
        write_dense_button(path("calculate-up"), draw_calculate_button(ButtonState::released, typeface, density));
        write_dense_button(path("calculate-down"), draw_calculate_button(ButtonState::pressed, typeface, density));
        write_dense_button(path("exit-up"), draw_exit_button(ButtonState::released, typeface, density));
        write_dense_button(path("exit-down"), draw_exit_button(ButtonState::pressed, typeface, density));
    }
}

void write_all_pictures(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    write_file(folder / "background.jpg", encode_jpeg(draw_background(1)));
    for (const int density : {2, 3})
        write_file(folder / dense_name("background", density, "jpg"), encode_jpeg(draw_background(density)));
    const auto icon = draw_app_icon();
    write_file(folder / "app.ico", encode_ico(icon));
    write_icon_files(folder / "icons");
    Typeface typeface(ARTGEN_FONT_FILE);
    write_buttons(folder, typeface);
}

}  // namespace
}  // namespace velmora::artgen

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: artgen <output folder>\n";
        return 2;
    }
    try {
        velmora::artgen::write_all_pictures(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "artgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
