#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "runtime/picture.h"
#include "runtime/program.h"

namespace velmora::runtime {

// The widget of an image control: draws its picture unscaled from the top-left corner, leaves the
// transparent pixels to whatever lies below, takes no keyboard focus and reports the mouse.
class PictureView : public QWidget {
public:
    using EventSink = std::function<void(Event, const EventArgs&)>;

    PictureView(QWidget* parent, EventSink sink);

    const Ref<Picture>& picture() const noexcept { return picture_; }
    void set_picture(Ref<Picture> picture);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Ref<Picture> picture_;
    EventSink sink_;
    bool left_pressed_ = false;
};

}  // namespace velmora::runtime
