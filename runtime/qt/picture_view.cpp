#include "runtime/qt/picture_view.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShortcut>
#include <chrono>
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

// Keypad Enter comes with the keypad modifier; any other modifier makes another key.
bool is_enter(const QKeyEvent& event) {
    const bool enter_key = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return enter_key && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

PictureView::PictureView(QWidget* parent, EventSink sink) : QWidget(parent), sink_(std::move(sink)) {
    setFocusPolicy(Qt::NoFocus);
    // Long enough for the press that X sends with a repeat's release to arrive, too short to see.
    release_pending_.setSingleShot(true);
    release_pending_.setInterval(std::chrono::milliseconds(25));
    QObject::connect(&release_pending_, &QTimer::timeout, this, [this] { finish_key_release(); });
}

void PictureView::set_picture(Ref<Picture> picture) {
    picture_ = std::move(picture);
    update();
}

// Return and Enter are taken before the focused list sees them, since some desktops' lists open on
// them; an open list is a window of its own, so it still picks its item by them. Ctrl+Q is a
// shortcut of the whole window.
void PictureView::set_keys(ButtonKeys keys) {
    keys_ = keys;
    if (keys == ButtonKeys::enter) QCoreApplication::instance()->installEventFilter(this);
    if (keys != ButtonKeys::quit) return;
    auto* shortcut = new QShortcut(key_sequence(keys), this);
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, this, [this] {
        press_left();
        release_left();
    });
}

void PictureView::press_left() { send_left(*this, QEvent::MouseButtonPress); }

void PictureView::release_left() { send_left(*this, QEvent::MouseButtonRelease); }

bool PictureView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto* receiver = qobject_cast<const QWidget*>(watched);
    if (!receiver || receiver->window() != window() || !isVisible() || !isEnabled()) return false;
    return take_enter_key(static_cast<const QKeyEvent&>(*event));
}

// The button stays down while the key is held, as it does under the mouse, and comes up with a
// click when the key does. The keyboard's own repeats while the key is held press nothing more. X
// sends each repeat as a release and a press at the same moment, and Qt does not always mark them as
// repeats, so a release waits briefly for a press of the same moment before it counts.
bool PictureView::take_enter_key(const QKeyEvent& event) {
    if (event.type() == QEvent::KeyPress) {
        if (!is_enter(event)) return false;
        const bool repeat =
            release_pending_.isActive() && event.key() == held_key_ && event.timestamp() == release_time_;
        if (repeat) release_pending_.stop();
        if (release_pending_.isActive()) finish_key_release();
        if (!event.isAutoRepeat() && !held_key_) {
            held_key_ = event.key();
            press_left();
        }
        return true;
    }
    if (!held_key_ || event.key() != held_key_) return false;
    if (!event.isAutoRepeat() && !release_pending_.isActive()) {
        release_time_ = event.timestamp();
        release_pending_.start();
    }
    return true;
}

void PictureView::finish_key_release() {
    release_pending_.stop();
    held_key_ = 0;
    release_left();
}

QKeySequence key_sequence(ButtonKeys keys) {
    switch (keys) {
        case ButtonKeys::none: return {};
        case ButtonKeys::enter: return {Qt::Key_Return};
        case ButtonKeys::quit: return {Qt::CTRL | Qt::Key_Q};
    }
    return {};
}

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
