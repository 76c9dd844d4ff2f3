#pragma once

#include <QWidget>

#include "runtime/interface/control.h"
#include "runtime/interface/form_description.h"
#include "runtime/qt/image/picture_view.h"
#include "runtime/qt/words/wording.h"

namespace velmora::runtime {

// A control of a form made from its description: its widget on the form's window, placed, named
// for screen readers and shown or hidden as stored, and the control its handlers call, over the
// widget that keeps its state. An image control shows the picture and tells the sink of its mouse.
struct MadeControl {
    QWidget* widget;
    Ref<Control> control;
};

MadeControl make_control(const ControlDescription& description, QWidget& window, const Wording& wording,
                         Ref<Picture> picture, PictureView::EventSink sink);

}  // namespace velmora::runtime
