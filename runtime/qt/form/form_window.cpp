#include "runtime/qt/form/form_window.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include "runtime/qt/form/placement.h"

namespace velmora::runtime {

namespace {

// Painted, the first frame is still to be copied onto the screen by the window system, and on a
// machine of few cores the program's next work would compete with it for a processor. A tenth of a
// second is too short for a person to see anything missing and long enough to leave the frame alone.
constexpr std::chrono::milliseconds first_frame_shown{100};

// The focus ring: two pixels of the runtime's black, one pixel clear of the control, so that the
// form's picture runs between the ring and the control and the ring stands against the picture on
// both sides, whatever colours the theme gives the control. On the bright picture black stands out
// well beyond the contrast the guidelines ask of a focus mark.
constexpr int ring_gap = 1;
constexpr int ring_width = 2;
const QColor ring_colour = Qt::black;

QRect ring_outer(const QWidget& control) {
    const int reach = ring_gap + ring_width;
    return control.geometry().adjusted(-reach, -reach, reach, reach);
}

void paint_ring(QPainter& painter, const QWidget& control) {
    const QRect outer = ring_outer(control);
    const QRect inner = outer.adjusted(ring_width, ring_width, -ring_width, -ring_width);
    for (const QRect& band : QRegion(outer).subtracted(QRegion(inner))) painter.fillRect(band, ring_colour);
}

Qt::WindowFlags window_flags(const FormDescription& form) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    switch (form.border) {
        case Border::fixed_single:
            flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            break;
    }
    if (form.minimise_button) flags |= Qt::WindowMinimizeButtonHint;
    if (form.maximise_button) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

}  // namespace

FormWindow::FormWindow(Ref<Picture> background, QColor back_colour, QSize client_size, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), background_(std::move(background)), back_colour_(back_colour) {
    resize(client_size);
    // Everything is painted here, so Qt need not clear the window first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    focus_watch_ = QObject::connect(qApp, &QApplication::focusChanged, this,
                                    [this](QWidget* before, QWidget* now) { remark_focus(before, now); });
    if (flags & Qt::WindowCloseButtonHint) close_on_close_key();
}

// The focus moves while QWidget's destructor takes the controls away, after this window's own part
// is gone: the mark must not be asked for then.
FormWindow::~FormWindow() { QObject::disconnect(focus_watch_); }

// A control of this form that has the keyboard focus now, while the form is the active window. A
// control hidden while it had the focus keeps it until another takes it, but shows no mark.
QWidget* FormWindow::focused_control() const {
    QWidget* focused = focusWidget();
    return focused && focused->parentWidget() == this && focused->hasFocus() && focused->isVisible() ? focused
                                                                                                     : nullptr;
}

void FormWindow::remark_focus(QWidget* before, QWidget* now) {
    for (QWidget* control : {before, now})
        if (control && control->parentWidget() == this) update(ring_outer(*control));
}

// Ctrl+W closes the window as the title bar's close button does, as in the desktop's own programs.
void FormWindow::close_on_close_key() {
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, this, &QWidget::close);
}

// A window without a maximise button stays at its size. Some title bars drawn by the program itself,
// as on Wayland desktops that leave them to it, offer to maximise every window; the request is
// taken back at once.
void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMaximized() && !(windowFlags() & Qt::WindowMaximizeButtonHint))
        setWindowState(windowState() & ~Qt::WindowMaximized);
}

void FormWindow::show_centred() {
    centre();
    show();
    // The focus is marked from the start, not only after the first key: the keyboard reaches the
    // lists alone, so a person should see where it goes before pressing anything.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

void FormWindow::after_first_frame(std::function<void()> work) { after_first_frame_ = std::move(work); }

// On a screen too small for the framed window the title bar stays on it, so the window can still be
// moved and its buttons reached. A window on no screen has nowhere to stand: it stays where it is.
void FormWindow::centre() {
    const QScreen* own_screen = screen();
    if (!own_screen) return;
    const QRect available = own_screen->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(available.center());
    move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
}

void FormWindow::paint_background(QPainter& painter, const QRect& area) {
    if (!background_) {
        painter.fillRect(area, back_colour_);
        return;
    }
    const double ratio = devicePixelRatioF();
    if (!QRect(QPoint(0, 0), background_->size(ratio).toSize()).contains(area)) painter.fillRect(area, back_colour_);
    // Between the densities drawn, the next larger picture is scaled down to the screen.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    background_->draw(painter, area, ratio);
}

void FormWindow::paintEvent(QPaintEvent* event) {
    if (!frame_seen_ && frameGeometry() != geometry()) {
        frame_seen_ = true;
        QTimer::singleShot(0, this, [this] { centre(); });
    }
    if (after_first_frame_) QTimer::singleShot(first_frame_shown, this, std::exchange(after_first_frame_, nullptr));

    QPainter painter(this);
    paint_background(painter, event->rect());
    if (QWidget* control = focused_control()) paint_ring(painter, *control);
}

FormWindow* make_window(const FormDescription& description, const Wording& wording, Ref<Picture> picture) {
    const Colour back = description.back_colour;
    auto* window = new FormWindow(std::move(picture), QColor(back.red, back.green, back.blue),
                                  QSize(pixels(description.client_width), pixels(description.client_height)),
                                  window_flags(description));
    switch (description.border) {
        case Border::fixed_single: window->setFixedSize(window->size()); break;
    }
    window->setWindowTitle(wording.text(description.caption));
    window->setAccessibleDescription(wording.text(description.accessible_description));
    if (wording.mirrored()) window->setLayoutDirection(Qt::RightToLeft);
    return window;
}

}  // namespace velmora::runtime
