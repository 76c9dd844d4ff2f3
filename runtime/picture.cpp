#include "runtime/picture.h"

#include <QImage>

namespace velmora::runtime {

Picture::Picture(QImage image) : image_(std::make_unique<const QImage>(std::move(image))) {}

Picture::Picture(std::function<QImage()> decode) : decode_(std::move(decode)) {}

Picture::~Picture() = default;

const QImage& Picture::image() const {
    if (!image_) {
        image_ = std::make_unique<const QImage>(decode_());
        decode_ = nullptr;
    }
    return *image_;
}

}  // namespace velmora::runtime
