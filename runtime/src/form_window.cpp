#include "form_window.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace velmora::runtime {

FormWindow::FormWindow(QImage background, QSize client_size, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), background_(std::move(background)) {
    setFixedSize(client_size);
    // The picture covers the whole client area, so Qt need not clear it first.
    if (!background_.isNull() && background_.width() >= client_size.width() &&
        background_.height() >= client_size.height())
        setAttribute(Qt::WA_OpaquePaintEvent);
    else
        setAutoFillBackground(true);
}

void FormWindow::show_centred() {
    centre();
    show();
}

void FormWindow::centre() {
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
}

void FormWindow::paintEvent(QPaintEvent* event) {
    if (!frame_seen_ && frameGeometry() != geometry()) {
        frame_seen_ = true;
        QTimer::singleShot(0, this, [this] { centre(); });
    }
    if (background_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), background_, event->rect());
}

}  // namespace velmora::runtime
