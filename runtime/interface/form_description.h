#pragma once

#include <span>
#include <string_view>

namespace velmora::runtime {

// A form and its controls as stored: positions and sizes in twips (1/1440 inch; 15 twips make a
// pixel at 96 dots per inch), font sizes in points. The runtime converts them once, when it
// builds the window.
using Twips = int;

enum class ControlKind { label, drop_down_list, image };
enum class Alignment { left, right, centre };

struct Font {
    std::string_view face;
    double size_points;
    int weight;   // 400 regular, 700 bold
    int charset;  // 0: western; stored with the font, though every text is drawn in Unicode and nothing reads it
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
};

struct Colour {
    int red, green, blue;
};

// The embedded files of one picture by the density each was drawn for: the standard 96 dots per
// inch, and, where the picture was drawn for denser screens too, twice and three times that.
struct PictureFiles {
    std::string_view at_1x;
    std::string_view at_2x = {};
    std::string_view at_3x = {};

    constexpr bool operator==(const PictureFiles&) const = default;
};

// The keys that press an image control used as a button, as a left click does. Return and keypad
// Enter belong to the form's default button; the quit key (Ctrl+Q on Linux desktops) to the button
// that ends the program.
enum class ButtonKeys { none, enter, quit };

struct ControlDescription {
    std::string_view name;
    ControlKind kind;
    Twips left, top, width, height;
    std::string_view caption = {};
    const Font* font = nullptr;  // none: the runtime's default font
    Alignment alignment = Alignment::left;
    bool transparent = false;  // paints its text only, the form shows all around it
    bool visible = true;
    int tab_index = -1;  // -1: the control has no place in the tab order
    std::span<const std::string_view> items = {};
    PictureFiles picture = {};           // the embedded picture's resource paths
    ButtonKeys keys = ButtonKeys::none;  // of a shown image control
    // A label whose caption the copy key (Ctrl+C) puts on the clipboard, wherever the focus is in
    // its window; while the caption is empty the key leaves the clipboard alone.
    bool copied_by_copy_key = false;
    // What a screen reader calls the control: the word on a picture button, the caption of the
    // label beside a list, the role of a label whose caption changes. None: Qt's own choice.
    std::string_view accessible_name = {};
    // The label that names a list for a screen reader, such as "Hours" beside the hour list.
    std::string_view labelled_by = {};
    // A label whose every caption screen readers speak as it is written, wherever the focus is,
    // such as the result of the calculation: the same caption written again is spoken again.
    bool announces = false;
    // A label that explains its caption when asked, with the explanation its handler wrote with
    // the caption: the pointer resting on it, a click on it, or the help key (F1) anywhere in the
    // window show it beside the label, and screen readers read it as the label's description.
    bool explains = false;
};

enum class Border { fixed_single };  // a title bar, and a client area of fixed size
enum class StartPosition { centre_screen };

struct FormDescription {
    std::string_view name;
    std::string_view caption;
    // What a screen reader says of the window as the user comes to it, after its title: how to use
    // it, briefly, such as the keys that the form's buttons take, which the keyboard's focus never
    // reaches. None: nothing.
    std::string_view accessible_description = {};
    Twips client_width, client_height;
    Border border;
    bool maximise_button;
    bool minimise_button;
    StartPosition start_position;
    Colour back_colour;
    PictureFiles picture;  // drawn at its own size from the top-left corner of the client area
    // The window's icon as drawn for each of its sizes, one embedded picture per size, so that
    // title bars and task switchers at any density show one drawn for them rather than scaled.
    std::span<const std::string_view> icon;
    // In stacking order, from the bottom up. Lists stand above labels and image controls whatever
    // their place here, as windowed controls always do.
    std::span<const ControlDescription> controls;
};

// The stored sizes are whole pixels at 15 twips each.
constexpr int twips_per_pixel = 15;

}  // namespace velmora::runtime
