#pragma once

#include <filesystem>

namespace velmora::artgen {

// Writes the icon theme's clock into `folder`: velmora.svg, and velmora-N.png at each size N of the
// icon set, each drawn for its own size.
void write_icon_files(const std::filesystem::path& folder);

}  // namespace velmora::artgen
