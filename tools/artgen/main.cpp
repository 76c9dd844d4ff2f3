// artgen: draws every picture of the program's window from code and writes
// them into the folder given on the command line. The output depends on
// nothing but this code, the libraries and the font, so each run gives the
// same bytes.

#include "app_icon.h"
#include "background.h"
#include "calculate_button.h"
#include "exit_button.h"
#include "file_output.h"
#include "gif_writer.h"
#include "ico_writer.h"
#include "jpeg_writer.h"

#include <exception>
#include <filesystem>
#include <iostream>

namespace {

using namespace artgen;

void writeButton(const std::filesystem::path& path, const ButtonPicture& picture) {
    writeFile(path, encodeGif(toIndexedImage(picture)));
}

void writeAllPictures(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    writeFile(folder / "background.jpg", encodeJpeg(drawBackground()));
    const auto icon = drawAppIcon();
    writeFile(folder / "app.ico", encodeIco(icon));
    Typeface typeface(ARTGEN_FONT_FILE);
    writeButton(folder / "calculate-up.gif", drawCalculateButton(ButtonState::released, typeface));
    writeButton(folder / "calculate-down.gif", drawCalculateButton(ButtonState::pressed, typeface));
    writeButton(folder / "exit-up.gif", drawExitButton(ButtonState::released, typeface));
    writeButton(folder / "exit-down.gif", drawExitButton(ButtonState::pressed, typeface));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: artgen <output folder>\n";
        return 2;
    }
    try {
        writeAllPictures(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "artgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
