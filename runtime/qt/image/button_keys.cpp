#include "runtime/qt/image/button_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QTimer>
#include <chrono>

#include "runtime/qt/image/picture_view.h"

namespace velmora::runtime {

namespace {

// How long a release waits for the press of a repeat. Straight from the window system, the press
// follows at once: the wait is too short to see. A screen reader listening to the keyboard is handed
// each key first, and Qt passes the program a copy of it only once the reader has answered, key by
// key; a press can then come a tenth of a second and more after its release on a busy machine.
std::chrono::milliseconds wait_for_repeat(const QKeyEvent& release) {
    using namespace std::chrono_literals;
    return release.spontaneous() ? 25ms : 300ms;
}

// Keypad Enter comes with the keypad modifier; any other modifier makes another key.
bool is_enter(const QKeyEvent& event) {
    const bool enter_key = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return enter_key && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Return and Enter are taken before the focused list sees them, since some desktops' lists open on
// them; an open list is a window of its own, so it still picks its item by them.
//
// The button stays down while the key is held, as it does under the mouse, and comes up with a
// click when the key does. The keyboard's own repeats while the key is held press nothing more. X
// sends each repeat as a release and a press at the same moment, and Qt does not always mark them as
// repeats, so a release waits briefly for a press of the same key before it counts. How long is the
// program's own clock's to say: a key's own time is no guide, since the copy of a key that a
// listening screen reader hands on carries none.
class EnterKeyPress : public QObject {
public:
    explicit EnterKeyPress(PictureView& view) : QObject(&view), view_(view) {
        release_pending_.setSingleShot(true);
        QObject::connect(&release_pending_, &QTimer::timeout, this, [this] { finish_release(); });
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        const auto* receiver = qobject_cast<const QWidget*>(watched);
        if (!receiver || receiver->window() != view_.window() || !view_.isVisible() || !view_.isEnabled()) return false;
        return take(static_cast<const QKeyEvent&>(*event));
    }

private:
    bool take(const QKeyEvent& event) {
        if (event.type() == QEvent::KeyPress) {
            if (!is_enter(event)) return false;
            const bool repeat = release_pending_.isActive() && event.key() == held_key_;
            if (repeat) release_pending_.stop();
            if (release_pending_.isActive()) finish_release();
            if (!event.isAutoRepeat() && !held_key_) {
                held_key_ = event.key();
                view_.press_left();
            }
            return true;
        }
        if (!held_key_ || event.key() != held_key_) return false;
        if (!event.isAutoRepeat() && !release_pending_.isActive()) release_pending_.start(wait_for_repeat(event));
        return true;
    }

    void finish_release() {
        release_pending_.stop();
        held_key_ = 0;
        view_.release_left();
    }

    PictureView& view_;
    int held_key_ = 0;  // the Return or Enter key that holds the button down, while it is held
    QTimer release_pending_;
};

}  // namespace

QKeySequence key_sequence(ButtonKeys keys) {
    switch (keys) {
        case ButtonKeys::none: return {};
        case ButtonKeys::enter: return {Qt::Key_Return};
        case ButtonKeys::quit: return {Qt::CTRL | Qt::Key_Q};
    }
    return {};
}

// Ctrl+Q is a shortcut of the whole window.
void press_by_its_keys(PictureView& view) {
    switch (view.keys()) {
        case ButtonKeys::none: return;
        case ButtonKeys::enter: new EnterKeyPress(view); return;
        case ButtonKeys::quit: {
            auto* shortcut = new QShortcut(key_sequence(ButtonKeys::quit), &view);
            shortcut->setAutoRepeat(false);
            QObject::connect(shortcut, &QShortcut::activated, &view, [&view] {
                view.press_left();
                view.release_left();
            });
            return;
        }
    }
}

}  // namespace velmora::runtime
