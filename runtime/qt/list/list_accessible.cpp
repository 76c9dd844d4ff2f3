#include "runtime/qt/list/list_accessible.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace velmora::runtime {

ListAccessible::ListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

QComboBox& ListAccessible::list() const { return static_cast<QComboBox&>(*widget()); }

QString ListAccessible::shown_text() const { return list().currentText(); }

QAccessibleInterface* ListAccessible::open_list() const { return QAccessible::queryAccessibleInterface(list().view()); }

QString ListAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) return shown_text();
    return QAccessibleWidget::text(t);
}

void* ListAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

int ListAccessible::childCount() const { return open_list() ? 1 : 0; }

QAccessibleInterface* ListAccessible::child(int index) const { return index == 0 ? open_list() : nullptr; }

int ListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return child && child == open_list() ? 0 : -1;
}

// While the list is open, the focus is in it.
QAccessibleInterface* ListAccessible::focusChild() const {
    if (list().view()->isVisible()) return open_list()->focusChild();
    return nullptr;
}

QAccessible::State ListAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = list().view()->isVisible();
    state.collapsed = !state.expanded;
    return state;
}

QStringList ListAccessible::actionNames() const {
    return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
}

// Either action opens a closed list and closes an open one, as a click on it does.
void ListAccessible::doAction(const QString& action_name) {
    if (action_name != showMenuAction() && action_name != pressAction()) {
        QAccessibleWidget::doAction(action_name);
        return;
    }
    if (list().view()->isVisible())
        list().hidePopup();
    else
        list().showPopup();
}

// Qt reports a new item picked on a closed list to screen readers in no way they speak; the focus
// moving to that item of the list is what they speak.
void announce_selection(QComboBox& list) {
    if (!list.hasFocus() || list.view()->isVisible() || list.currentIndex() < 0) return;
    QAccessibleEvent focus(list.view(), QAccessible::Focus);
    focus.setChild(list.currentIndex());
    QAccessible::updateAccessibility(&focus);
}

}  // namespace velmora::runtime
