#pragma once

#include <QKeySequence>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/interface/event.h"
#include "runtime/interface/form_description.h"
#include "runtime/qt/picture.h"

namespace velmora::runtime {

// The widget of an image control: draws its picture unscaled from the top-left corner, leaves the
// transparent pixels to whatever lies below, takes no keyboard focus and reports the mouse. Its keys
// press it from anywhere in its window, through the same mouse handling.
class PictureView : public QWidget {
public:
    using EventSink = std::function<void(Event, const EventArgs&)>;

    PictureView(QWidget* parent, EventSink sink);

    const Ref<Picture>& picture() const noexcept { return picture_; }
    void set_picture(Ref<Picture> picture);

    ButtonKeys keys() const noexcept { return keys_; }
    void set_keys(ButtonKeys keys);

    // A left press or release at the picture's centre, sent through the widget's own mouse
    // handling, so whatever presses the button delivers exactly what the mouse delivers.
    void press_left();
    void release_left();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool take_enter_key(const QKeyEvent& event);
    void finish_key_release();

    Ref<Picture> picture_;
    EventSink sink_;
    bool left_pressed_ = false;
    ButtonKeys keys_ = ButtonKeys::none;
    int held_key_ = 0;  // the Return or Enter key that holds the button down, while it is held
    QTimer release_pending_;
    std::uint64_t release_time_ = 0;
};

// The key that presses a button with these keys, as a screen reader names it; empty for none.
QKeySequence key_sequence(ButtonKeys keys);

}  // namespace velmora::runtime
