#pragma once

#include <QImage>
#include <cstdint>

#include "runtime/formats/ready_picture.h"

namespace velmora::runtime {

// How the build's pixels, of ready and packed pictures alike, stand in an image: 32-bit words,
// drawn as a plain copy where every pixel has full alpha, otherwise premultiplied by their alpha.
inline QImage::Format ready_pixel_format(std::uint32_t flags) {
    return flags & ready_picture_opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
}

}  // namespace velmora::runtime
