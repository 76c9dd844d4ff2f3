#pragma once

#include <QColor>
#include <QPainter>
#include <QWidget>
#include <functional>

#include "runtime/interface/form_description.h"
#include "runtime/qt/pictures/picture.h"
#include "runtime/qt/words/wording.h"

namespace velmora::runtime {

// The top-level window of a form: a client area covered by the form's picture, drawn at its own
// size from the top-left corner, over the form's colour where the picture does not reach. The form
// may have no picture. The control that has the keyboard focus is marked by a ring around it, drawn
// on the form's picture, so the mark stands out whatever the desktop's theme makes of the control.
class FormWindow : public QWidget {
public:
    FormWindow(Ref<Picture> background, QColor back_colour, QSize client_size, Qt::WindowFlags flags);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // Shows the window centred on its screen. Until the window manager has framed the window its
    // frame is unknown, so the window is centred once more when the frame is first seen.
    void show_centred();

    // Work that the first frame does not need runs a moment after that frame is painted, once the
    // window system has had the time to show it.
    void after_first_frame(std::function<void()> work);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void centre();
    void paint_background(QPainter& painter, const QRect& area);
    QWidget* focused_control() const;
    void remark_focus(QWidget* before, QWidget* now);
    void close_on_close_key();

    Ref<Picture> background_;
    QColor back_colour_;
    bool frame_seen_ = false;
    std::function<void()> after_first_frame_;
    QMetaObject::Connection focus_watch_;
};

// The window of a form: its client area at its size, showing its picture over its colour, its title
// bar as stored, its title and description in the form's language, mirrored where it is.
FormWindow* make_window(const FormDescription& description, const Wording& wording, Ref<Picture> picture);

}  // namespace velmora::runtime
