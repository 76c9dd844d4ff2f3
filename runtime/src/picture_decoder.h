#pragma once

#include <QImage>
#include <string_view>

namespace velmora::runtime {

// Reads an embedded picture by its resource path. A picture made ready to draw at build time is
// drawn from the resource's own bytes, decoding nothing; any other file is decoded by the Qt image
// reader for the format its name ends in. A file that cannot be read gives a null image.
QImage load_embedded_picture(std::string_view resource_path);

}  // namespace velmora::runtime
