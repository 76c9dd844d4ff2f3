#pragma once

#include <QImage>
#include <QWidget>

namespace velmora::runtime {

// The top-level window of a form: a fixed client area covered by the form's picture, drawn at its
// own size from the top-left corner.
class FormWindow : public QWidget {
public:
    FormWindow(QImage background, QSize client_size, Qt::WindowFlags flags);

    // Shows the window centred on its screen. Until the window manager has framed the window its
    // frame is unknown, so the window is centred once more when the frame is first seen.
    void show_centred();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void centre();

    QImage background_;
    bool frame_seen_ = false;
};

}  // namespace velmora::runtime
