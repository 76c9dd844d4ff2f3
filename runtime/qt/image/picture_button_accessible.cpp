#include "runtime/qt/image/picture_button_accessible.h"

#include "runtime/qt/image/button_keys.h"
#include "runtime/qt/image/picture_view.h"

namespace velmora::runtime {

PictureView& PictureButtonAccessible::view() const { return static_cast<PictureView&>(*widget()); }

PictureButtonAccessible::PictureButtonAccessible(PictureView* view)
    : QAccessibleWidget(view, QAccessible::PushButton) {}

QStringList PictureButtonAccessible::actionNames() const {
    if (!widget()->isVisible() || !widget()->isEnabled()) return {};
    return {pressAction()};
}

// Sent, not posted, so the press delivers MouseDown, MouseUp and Click one after the other, as a click
// of the left button does, before the action returns to the screen reader.
void PictureButtonAccessible::doAction(const QString& action_name) {
    if (!actionNames().contains(action_name)) return;
    view().press_left();
    view().release_left();
}

// The button takes no keyboard focus, but its key presses it wherever the focus is.
QStringList PictureButtonAccessible::keyBindingsForAction(const QString& action_name) const {
    const QKeySequence key = key_sequence(view().keys());
    if (key.isEmpty() || !actionNames().contains(action_name)) return {};
    return {key.toString(QKeySequence::NativeText)};
}

}  // namespace velmora::runtime
