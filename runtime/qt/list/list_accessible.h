#pragma once

#include <QAccessibleWidget>

#include "runtime/qt/words/shown_text.h"

class QComboBox;

namespace velmora::runtime {

// A drop-down list of a form as a screen reader sees it: a combo box named by the label beside it,
// whose value and text are the selected item, holding the list that opens from it. Screen readers
// read a combo box's value from its text where it offers no selection, so the list is heard with
// its label, its role and its item, on focus and after every change.
class ListAccessible : public QAccessibleWidget, public ShownText {
public:
    explicit ListAccessible(QComboBox* list);

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& action_name) override;

    using ShownText::text;

protected:
    QString shown_text() const override;

private:
    QComboBox& list() const;
    QAccessibleInterface* open_list() const;
};

// Tells screen readers which item the focused, closed list now shows selected.
void announce_selection(QComboBox& list);

}  // namespace velmora::runtime
