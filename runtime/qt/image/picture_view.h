#pragma once

#include <QWidget>
#include <functional>

#include "runtime/interface/event.h"
#include "runtime/interface/form_description.h"
#include "runtime/qt/pictures/picture.h"

namespace velmora::runtime {

// The widget of an image control: draws its picture unscaled from the top-left corner, leaves the
// transparent pixels to whatever lies below, takes no keyboard focus and reports the mouse.
class PictureView : public QWidget {
public:
    using EventSink = std::function<void(Event, const EventArgs&)>;

    PictureView(QWidget* parent, EventSink sink, ButtonKeys keys);

    const Ref<Picture>& picture() const noexcept { return picture_; }
    void set_picture(Ref<Picture> picture);

    // The keys that press it from anywhere in its window, as a left click does.
    ButtonKeys keys() const noexcept { return keys_; }

    // A left press or release at the picture's centre, sent through the widget's own mouse
    // handling, so whatever presses the button delivers exactly what the mouse delivers.
    void press_left();
    void release_left();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Ref<Picture> picture_;
    EventSink sink_;
    ButtonKeys keys_;
    bool left_pressed_ = false;
};

}  // namespace velmora::runtime
