/*
 * Passes the image control's picture reads and writes straight to its widget; setting a picture
 * never fails.
 */
#include "runtime/qt/image/image_control.h"

#include "runtime/qt/image/picture_view.h"

namespace velmora::runtime {

Result<Ref<Picture>> QtImageControl::picture() const { return widget_.picture(); }

Result<void> QtImageControl::set_picture(Ref<Picture> picture) {
    widget_.set_picture(std::move(picture));
    return {};
}

}  // namespace velmora::runtime
