#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace velmora::pack_picture {

// The picture, in 32-bit pixels premultiplied by their alpha, as a packed picture's words.
std::vector<std::uint32_t> pack(const QImage& image);

}  // namespace velmora::pack_picture
