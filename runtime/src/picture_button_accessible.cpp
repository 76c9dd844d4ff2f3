#include "picture_button_accessible.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include "picture_view.h"

namespace velmora::runtime {

namespace {

// Sent, not posted, and through the widget's own mouse handling, so the press delivers MouseDown,
// MouseUp and Click one after the other, as a click of the left button does, before the action
// returns to the screen reader.
void press_and_release(QWidget& view) {
    const QPointF centre = QRectF(view.rect()).center();
    const QPointF global = view.mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &release);
}

}  // namespace

PictureButtonAccessible::PictureButtonAccessible(PictureView* view)
    : QAccessibleWidget(view, QAccessible::PushButton) {}

QStringList PictureButtonAccessible::actionNames() const {
    if (!widget()->isVisible() || !widget()->isEnabled()) return {};
    return {pressAction()};
}

void PictureButtonAccessible::doAction(const QString& action_name) {
    if (actionNames().contains(action_name)) press_and_release(*widget());
}

// The button takes no keyboard focus, so no key presses it.
QStringList PictureButtonAccessible::keyBindingsForAction(const QString&) const { return {}; }

}  // namespace velmora::runtime
