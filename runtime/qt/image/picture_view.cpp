#include "runtime/qt/image/picture_view.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <optional>

namespace velmora::runtime {

namespace {

std::optional<MouseButton> button_of(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return MouseButton::left;
        case Qt::RightButton: return MouseButton::right;
        case Qt::MiddleButton: return MouseButton::middle;
        default: return std::nullopt;
    }
}

int shift_of(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= shift_key;
    if (modifiers & Qt::ControlModifier) shift |= ctrl_key;
    if (modifiers & Qt::AltModifier) shift |= alt_key;
    return shift;
}

EventArgs args_of(const QMouseEvent& event, MouseButton button) {
    const QPoint at = event.position().toPoint();
    return {button, shift_of(event.modifiers()), at.x() * twips_per_pixel, at.y() * twips_per_pixel};
}

void send_left(QWidget& view, QEvent::Type type) {
    const QPointF centre = QRectF(view.rect()).center();
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, centre, view.mapToGlobal(centre), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &event);
}

}  // namespace

PictureView::PictureView(QWidget* parent, EventSink sink, ButtonKeys keys)
    : QWidget(parent), sink_(std::move(sink)), keys_(keys) {
    setFocusPolicy(Qt::NoFocus);
}

void PictureView::set_picture(Ref<Picture> picture) {
    picture_ = std::move(picture);
    update();
}

void PictureView::press_left() { send_left(*this, QEvent::MouseButtonPress); }

void PictureView::release_left() { send_left(*this, QEvent::MouseButtonRelease); }

void PictureView::paintEvent(QPaintEvent* event) {
    if (!picture_) return;
    QPainter painter(this);
    // Between the densities drawn, the next larger picture is scaled down to the screen.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    picture_->draw(painter, event->rect(), devicePixelRatioF());
}

// A second press of a double click arrives here too, so every click of the mouse presses the
// button.
void PictureView::mousePressEvent(QMouseEvent* event) {
    const auto button = button_of(event->button());
    if (!button) return;
    if (*button == MouseButton::left) left_pressed_ = true;
    sink_(Event::mouse_down, args_of(*event, *button));
}

// The button keeps the mouse while it is held, so the release reaches it wherever it happens; a
// click is a left press and release both on the button.
void PictureView::mouseReleaseEvent(QMouseEvent* event) {
    const auto button = button_of(event->button());
    if (!button) return;
    const bool click = *button == MouseButton::left && left_pressed_ && rect().contains(event->position().toPoint());
    if (*button == MouseButton::left) left_pressed_ = false;
    sink_(Event::mouse_up, args_of(*event, *button));
    if (click) sink_(Event::click, {});
}

}  // namespace velmora::runtime
