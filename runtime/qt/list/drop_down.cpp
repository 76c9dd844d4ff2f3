/*
 * Wraps a combo box so digit typing reaches both the closed box and its popup view, and announces
 * selections that a key or the wheel changes while it is closed.
 */
#include "runtime/qt/list/drop_down.h"

#include <QAbstractItemView>
#include <utility>

#include "runtime/qt/list/list_accessible.h"

namespace velmora::runtime {

DropDown::DropDown(QWidget* parent, TypingClock clock)
    : QComboBox(parent), typing_(new ListTyping(*this, std::move(clock))) {
    installEventFilter(typing_);
}

void DropDown::showPopup() {
    view()->installEventFilter(typing_);
    QComboBox::showPopup();
}

void DropDown::keyPressEvent(QKeyEvent* event) {
    announcing([&] { QComboBox::keyPressEvent(event); });
}

void DropDown::wheelEvent(QWheelEvent* event) {
    announcing([&] { QComboBox::wheelEvent(event); });
}

template <class Handling>
void DropDown::announcing(Handling handle) {
    const int before = currentIndex();
    // Read before handling, since the key may open or close the list; a change made while it was
    // open is told by its closing instead.
    const bool was_open = view()->isVisible();
    handle();
    if (!was_open && currentIndex() != before) announce_selection(*this);
}

}  // namespace velmora::runtime
