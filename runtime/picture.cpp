#include "runtime/picture.h"

#include <QImage>

namespace velmora::runtime {

Picture::Picture(QImage image) : image_(std::make_unique<const QImage>(std::move(image))) {}

Picture::~Picture() = default;

}  // namespace velmora::runtime
