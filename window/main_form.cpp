#include "window/main_form.h"

#include <array>
#include <string_view>

#include "runtime/interface/translatable.h"
#include "window/main_names.h"

namespace velmora::window {

namespace {

using runtime::Alignment;
using runtime::ButtonKeys;
using runtime::ControlDescription;
using runtime::ControlKind;
using runtime::Font;
namespace names = window::names;

constexpr Font title_font{.face = "Courier New", .size_points = 20.25, .weight = 700, .charset = 0};
constexpr Font label_font{.face = "MS Sans Serif", .size_points = 12, .weight = 700, .charset = 0};

// The items stand in the order of their values, so an item's position is its minute, or its hour
// minus one.
constexpr std::array<std::string_view, 12> hours{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
constexpr std::array<std::string_view, 60> minutes{
    "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14",
    "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29",
    "30", "31", "32", "33", "34", "35", "36", "37", "38", "39", "40", "41", "42", "43", "44",
    "45", "46", "47", "48", "49", "50", "51", "52", "53", "54", "55", "56", "57", "58", "59"};

// Each picture is stored as drawn for the standard density and drawn afresh for screens of twice
// and three times that.
constexpr runtime::PictureFiles calculate_up{":/art/calculate-up.gif", ":/art/calculate-up@2x.png",
                                             ":/art/calculate-up@3x.png"};
constexpr runtime::PictureFiles calculate_down{":/art/calculate-down.gif", ":/art/calculate-down@2x.png",
                                               ":/art/calculate-down@3x.png"};
constexpr runtime::PictureFiles exit_up{":/art/exit-up.gif", ":/art/exit-up@2x.png", ":/art/exit-up@3x.png"};
constexpr runtime::PictureFiles exit_down{":/art/exit-down.gif", ":/art/exit-down@2x.png", ":/art/exit-down@3x.png"};
constexpr runtime::PictureFiles background{":/art/background.jpg", ":/art/background@2x.jpg",
                                           ":/art/background@3x.jpg"};

// The clock of the program's icon at the sizes title bars and task switchers show, each drawn for
// its size; the icon theme the package installs serves the larger ones.
constexpr std::array<std::string_view, 6> icon_sizes{":/art/icons/velmora-16.png", ":/art/icons/velmora-22.png",
                                                     ":/art/icons/velmora-24.png", ":/art/icons/velmora-32.png",
                                                     ":/art/icons/velmora-48.png", ":/art/icons/velmora-64.png"};

// From the bottom of the stack up. Positions and sizes in twips, as stored. Laid out by hand, a row
// of the table to a control.
// clang-format off
constexpr std::array<ControlDescription, 12> controls{{
    {.name = names::Label1, .kind = ControlKind::label, .left = 2640, .top = 1200, .width = 855, .height = 375,
     .caption = QT_TRANSLATE_NOOP("Main", "Hours"), .font = &label_font, .transparent = true, .tab_index = 0},
    {.name = names::Label2, .kind = ControlKind::label, .left = 2640, .top = 1680, .width = 1095, .height = 375,
     .caption = QT_TRANSLATE_NOOP("Main", "Minutes"), .font = &label_font, .transparent = true, .tab_index = 1},
    {.name = names::Answer, .kind = ControlKind::label, .left = 840, .top = 3360, .width = 5655, .height = 495,
     .font = &label_font, .alignment = Alignment::centre, .transparent = true, .tab_index = 2,
     .copied_by_copy_key = true,
     //: What a screen reader calls the label that shows the result.
     .accessible_name = QT_TRANSLATE_NOOP("Main", "Answer"), .announces = true, .explains = true},
    {.name = names::Label3, .kind = ControlKind::label, .left = 120, .top = 240, .width = 6615, .height = 615,
     //: The title drawn on the window: the program's name, which stays as it is.
     .caption = QT_TRANSLATE_NOOP("Main", "Velmora"), .font = &title_font, .alignment = Alignment::centre,
     .transparent = true, .tab_index = 5},
    {.name = names::Command1, .kind = ControlKind::image, .left = 2280, .top = 1920, .width = 2700, .height = 1350,
     .picture = calculate_up, .keys = ButtonKeys::enter,
     //: The name of the button a screen reader reads; the same word the button's picture shows.
     .accessible_name = QT_TRANSLATE_NOOP("Main", "Calculate")},
    {.name = names::Normal, .kind = ControlKind::image, .left = -720, .top = 1200, .width = 2700, .height = 1350,
     .visible = false, .picture = calculate_up},
    {.name = names::Image1, .kind = ControlKind::image, .left = -720, .top = 2280, .width = 2700, .height = 1350,
     .visible = false, .picture = calculate_down},
    {.name = names::cmdExit, .kind = ControlKind::image, .left = 5280, .top = 3840, .width = 2100, .height = 1350,
     .picture = exit_up, .keys = ButtonKeys::quit,
     //: The name of the button a screen reader reads; the same word the button's picture shows.
     .accessible_name = QT_TRANSLATE_NOOP("Main", "Exit")},
    {.name = names::Image2, .kind = ControlKind::image, .left = -240, .top = 3360, .width = 2100, .height = 1350,
     .visible = false, .picture = exit_up},
    {.name = names::Image3, .kind = ControlKind::image, .left = -240, .top = 4320, .width = 2100, .height = 1350,
     .visible = false, .picture = exit_down},
    {.name = names::CHour, .kind = ControlKind::drop_down_list, .left = 3840, .top = 1200, .width = 975, .height = 315,
     .tab_index = 3, .items = hours, .accessible_name = QT_TRANSLATE_NOOP("Main", "Hours"), .labelled_by = names::Label1},
    {.name = names::CMinutes, .kind = ControlKind::drop_down_list, .left = 3840, .top = 1680, .width = 975,
     .height = 315, .tab_index = 4, .items = minutes, .accessible_name = QT_TRANSLATE_NOOP("Main", "Minutes"),
     .labelled_by = names::Label2},
}};
// clang-format on

constexpr bool names_are_unique() {
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            if (controls[i].name == controls[j].name) return false;
    return true;
}

constexpr bool tab_positions_are_unique() {
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            if (controls[i].tab_index >= 0 && controls[i].tab_index == controls[j].tab_index) return false;
    return true;
}

// Every control stands on whole pixels, and an image control is exactly the size of its picture:
// 180 x 90 pixels for the calculate button's pictures, 140 x 90 for the exit button's.
constexpr bool on_whole_pixels() {
    for (const auto& control : controls)
        if (control.left % runtime::twips_per_pixel || control.top % runtime::twips_per_pixel ||
            control.width % runtime::twips_per_pixel || control.height % runtime::twips_per_pixel)
            return false;
    return true;
}

constexpr bool images_fit_their_pictures() {
    for (const auto& control : controls) {
        if (control.kind != ControlKind::image) continue;
        const bool calculate = control.picture == calculate_up || control.picture == calculate_down;
        const int width = calculate ? 180 : 140;
        if (control.width != width * runtime::twips_per_pixel || control.height != 90 * runtime::twips_per_pixel)
            return false;
    }
    return true;
}

// The copy key copies one text, a label's caption.
constexpr bool one_label_is_copied() {
    int copied = 0;
    for (const auto& control : controls)
        if (control.copied_by_copy_key) {
            if (control.kind != ControlKind::label) return false;
            ++copied;
        }
    return copied <= 1;
}

static_assert(names_are_unique(), "two controls share a name");
static_assert(one_label_is_copied(), "the copy key copies more than one control, or one that is not a label");
static_assert(tab_positions_are_unique(), "two controls share a tab position");
static_assert(on_whole_pixels(), "a control does not stand on whole pixels");
static_assert(images_fit_their_pictures(), "an image control is not the size of its picture");

}  // namespace

const runtime::FormDescription main_form{
    .name = names::Main,
    //: The window's title. Velmora and velmora.example stay as they are; a language written from right
    //: to left begins it with its own word or with the right-to-left mark, so that a title bar reads it
    //: from the right.
    .caption = QT_TRANSLATE_NOOP("Main", "Velmora - by the Velmora team - velmora.example"),
    //: What a screen reader says once as the window opens, after its title: the keys that calculate
    //: and end, named as the keyboard shows them.
    .accessible_description = QT_TRANSLATE_NOOP("Main", "Return calculates, Ctrl+Q ends"),
    .client_width = 7335,
    .client_height = 5145,
    .border = runtime::Border::fixed_single,
    .maximise_button = false,
    .minimise_button = true,
    .start_position = runtime::StartPosition::centre_screen,
    .back_colour = {1, 0, 66},
    .picture = background,
    .icon = icon_sizes,
    .controls = controls,
};

}  // namespace velmora::window
