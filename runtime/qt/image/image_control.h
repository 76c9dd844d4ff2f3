#pragma once

#include "runtime/interface/control.h"

namespace velmora::runtime {

class PictureView;

// An image control as its handlers call it, over the widget that keeps its picture.
class QtImageControl final : public ImageControl {
public:
    QtImageControl(std::string_view name, PictureView& widget) : ImageControl(name), widget_(widget) {}
    Result<Ref<Picture>> picture() const override;
    Result<void> set_picture(Ref<Picture> picture) override;

private:
    PictureView& widget_;
};

}  // namespace velmora::runtime
