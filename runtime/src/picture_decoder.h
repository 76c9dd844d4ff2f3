#pragma once

#include <QImage>
#include <span>
#include <string_view>

namespace velmora::runtime {

// Decodes the embedded pictures with the codec libraries directly, so that start-up loads no
// image plugin. A file that cannot be decoded gives a null image.
QImage decode_gif(std::span<const unsigned char> file);
QImage decode_jpeg(std::span<const unsigned char> file);
QImage decode_png(std::span<const unsigned char> file);

// Reads an embedded picture by its resource path, choosing the codec by the file's signature.
QImage load_embedded_picture(std::string_view resource_path);

}  // namespace velmora::runtime
