#include "form_window.h"

#include <QPaintEvent>
#include <QPainter>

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

void FormWindow::paintEvent(QPaintEvent* event) {
    if (background_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), background_, event->rect());
}

}  // namespace velmora::runtime
