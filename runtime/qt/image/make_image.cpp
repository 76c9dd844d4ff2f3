/*
 * Builds an image control's widget on the window, gives it its picture, its key handling and its
 * tooltip, then sets its place.
 */
#include "runtime/qt/image/make_image.h"

#include "runtime/qt/image/button_keys.h"
#include "runtime/qt/image/button_tooltip.h"

namespace velmora::runtime {

PictureView* make_image(const ControlDescription& description, QWidget& window, const Wording& wording,
                        Ref<Picture> picture, PictureView::EventSink sink, QRect place) {
    // The window becomes the widget's parent, so Qt deletes the widget along with the window.
    auto* view = new PictureView(&window, std::move(sink), description.keys);
    view->set_picture(std::move(picture));
    press_by_its_keys(*view);
    describe_button(*view, description, wording);
    view->setGeometry(place);
    return view;
}

}  // namespace velmora::runtime
