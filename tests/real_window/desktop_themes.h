#pragma once
// The themes desktop users choose, as the environment that gives the window each of them, and how
// light a pixel of it looks.
#include <ostream>
#include <string>
#include <vector>

#include "screen_image.h"
#include "tests/support/contrast.h"

namespace velmora::real_window {

struct Theme {
    const char* name;
    std::vector<std::string> environment;
    bool dark;
};

inline void PrintTo(const Theme& theme, std::ostream* out) { *out << theme.name; }

inline const Theme light_theme{"Light", {}, false};
inline const Theme dark_theme{"Dark", {"QT_QPA_PLATFORMTHEME=gtk3", "GTK_THEME=Adwaita:dark"}, true};
inline const Theme high_contrast_theme{"HighContrast", {"QT_QPA_PLATFORMTHEME=gtk3", "GTK_THEME=HighContrast"}, false};
inline const Theme high_contrast_dark_theme{
    "HighContrastDark", {"QT_QPA_PLATFORMTHEME=gtk3", "GTK_THEME=HighContrast:dark"}, true};

inline double luminance(Rgb pixel) { return contrast::relative_luminance(pixel.red, pixel.green, pixel.blue); }

}  // namespace velmora::real_window
