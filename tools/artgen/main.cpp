// artgen: draws every picture of the program's window from code and writes
// them into the folder given on the command line. The output depends on
// nothing but this code, the libraries and the font, so each run gives the
// same bytes.

#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/artgen/app_icon.h"
#include "tools/artgen/background.h"
#include "tools/artgen/button_words.h"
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

void write_buttons(const std::filesystem::path& folder, const WordPainter& calculate, const WordPainter& exit,
                   EmblemSize exit_emblem = EmblemSize::full) {
    write_button(folder / "calculate-up.gif", draw_calculate_button(ButtonState::released, calculate, 1));
    write_button(folder / "calculate-down.gif", draw_calculate_button(ButtonState::pressed, calculate, 1));
    write_button(folder / "exit-up.gif", draw_exit_button(ButtonState::released, exit, 1, exit_emblem));
    write_button(folder / "exit-down.gif", draw_exit_button(ButtonState::pressed, exit, 1, exit_emblem));
    for (const int density : {2, 3}) {
        const auto path = [&](std::string_view stem) { return folder / dense_name(stem, density, "png"); };
        write_dense_button(path("calculate-up"), draw_calculate_button(ButtonState::released, calculate, density));
        write_dense_button(path("calculate-down"), draw_calculate_button(ButtonState::pressed, calculate, density));
        write_dense_button(path("exit-up"), draw_exit_button(ButtonState::released, exit, density, exit_emblem));
        write_dense_button(path("exit-down"), draw_exit_button(ButtonState::pressed, exit, density, exit_emblem));
    }
}

// One face of each kind, opened once for every language drawn in it. A font collection is checked
// to hold the face the language needs at the index taken, since the order of its faces is the
// packager's choice.
class WordFaces {
public:
    explicit WordFaces(Typeface& english) : english_(english), narrow_(ARTGEN_NARROW_FONT_FILE) {}

    Typeface& operator[](WordFace face) {
        switch (face) {
            case WordFace::english: return english_;
            case WordFace::arabic: return opened(arabic_, ARTGEN_ARABIC_FONT_FILE, 0, "Noto Sans Arabic");
            case WordFace::hebrew: return opened(hebrew_, ARTGEN_HEBREW_FONT_FILE, 0, "Noto Sans Hebrew");
            case WordFace::japanese: return opened(japanese_, ARTGEN_CJK_FONT_FILE, 0, "Noto Sans CJK JP");
            case WordFace::korean: return opened(korean_, ARTGEN_CJK_FONT_FILE, 1, "Noto Sans CJK KR");
            case WordFace::simplified_chinese:
                return opened(simplified_chinese_, ARTGEN_CJK_FONT_FILE, 2, "Noto Sans CJK SC");
        }
        throw std::logic_error("a face of no kind");
    }

    // Noto Sans Arabic's own capital height is that of its letters' bodies; its alif rises to the
    // height of the Noto family's Latin capitals, and so stands as high as the English capitals.
    // Hebrew and the CJK faces give the height of Latin capitals as their capital height.
    Translation translation(WordFace face) {
        Typeface& typeface = (*this)[face];
        if (face == WordFace::english) return {typeface, true, 0.0, &narrow_};
        if (face == WordFace::arabic)
            return {typeface, false, static_cast<double>(typeface.glyph_extent(U'\u0627').top)};
        return {typeface, false, typeface.designed_cap_height()};
    }

private:
    static Typeface& opened(std::optional<Typeface>& face, const char* path, long index, std::string_view family) {
        if (!face) {
            face.emplace(path, index);
            if (face->family_name() != family)
                throw std::runtime_error(std::string(path) + " holds \"" + face->family_name() + "\" at index " +
                                         std::to_string(index) + ", not \"" + std::string(family) + "\"");
        }
        return *face;
    }

    Typeface& english_;
    Typeface narrow_;
    std::optional<Typeface> arabic_, hebrew_, japanese_, korean_, simplified_chinese_;
};

// The exit button's word stands beside the full disc if its capitals can stand there within 15 % of
// the English capitals' height, the least that still reads as the same lettering; otherwise the
// disc is drawn smaller, and the word takes the face it leaves.
EmblemSize exit_emblem_for(const Translation& translation, std::string_view word, Typeface& english) {
    const WordRoom room = exit_word_room(EmblemSize::full);
    const int least = (room.english.cap_height * 85 + 99) / 100;
    const int cap = translated_cap_height(translation, word, english, "Exit", room.english, room.face,
                                          exit_picture_width, exit_picture_height);
    return cap >= least ? EmblemSize::full : EmblemSize::small;
}

// Each language's button words in a folder of its own, under the English pictures' names.
void write_translated_buttons(const std::filesystem::path& folder, Typeface& english) {
    WordFaces faces(english);
    for (const ButtonWords& words : translated_button_words) {
        const std::filesystem::path language = folder / words.folder;
        std::filesystem::create_directories(language);
        const Translation translation = faces.translation(words.face);
        write_buttons(language, translated_word(translation, words.calculate, english, "Calculate"),
                      translated_word(translation, words.exit, english, "Exit"),
                      exit_emblem_for(translation, words.exit, english));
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
    write_buttons(folder, english_word(typeface, "Calculate"), english_word(typeface, "Exit"));
    write_translated_buttons(folder, typeface);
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
