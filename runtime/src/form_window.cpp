#include "form_window.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <chrono>

namespace velmora::runtime {

namespace {

// Painted, the first frame is still to be copied onto the screen by the window system, and on a
// machine of few cores the program's next work would compete with it for a processor. A tenth of a
// second is too short for a person to see anything missing and long enough to leave the frame alone.
constexpr std::chrono::milliseconds first_frame_shown{100};

}  // namespace

FormWindow::FormWindow(Ref<Picture> background, QColor back_colour, QSize client_size, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), background_(std::move(background)), back_colour_(back_colour) {
    resize(client_size);
    // Everything is painted here, so Qt need not clear the window first.
    setAttribute(Qt::WA_OpaquePaintEvent);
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

void FormWindow::paintEvent(QPaintEvent* event) {
    if (!frame_seen_ && frameGeometry() != geometry()) {
        frame_seen_ = true;
        QTimer::singleShot(0, this, [this] { centre(); });
    }
    if (after_first_frame_) QTimer::singleShot(first_frame_shown, this, std::exchange(after_first_frame_, nullptr));

    QPainter painter(this);
    const QRect area = event->rect();
    if (!background_) {
        painter.fillRect(area, back_colour_);
        return;
    }
    const QImage& background = background_->image(devicePixelRatioF());
    if (!QRect(QPoint(0, 0), background.deviceIndependentSize().toSize()).contains(area))
        painter.fillRect(area, back_colour_);
    // Between the densities drawn, the next larger picture is scaled down to the screen.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPoint(0, 0), background);
}

}  // namespace velmora::runtime
