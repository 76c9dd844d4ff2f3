#pragma once

#include <QRect>

#include "runtime/interface/form_description.h"
#include "runtime/qt/image/picture_view.h"
#include "runtime/qt/words/wording.h"

namespace velmora::runtime {

// The widget of an image control as its description has it, at its place on the window (in
// pixels): showing its picture, pressed by its keys, and named with its key where the pointer
// rests on it. It tells the sink of its mouse.
PictureView* make_image(const ControlDescription& description, QWidget& window, const Wording& wording,
                        Ref<Picture> picture, PictureView::EventSink sink, QRect place);

}  // namespace velmora::runtime
