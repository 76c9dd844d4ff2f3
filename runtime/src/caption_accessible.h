#pragma once

#include <QAccessibleWidget>

class QLabel;

namespace velmora::runtime {

// A label of a form as a screen reader sees it: static text whose text is its caption. Its name is
// the name the form description gives it, such as the role of a label whose caption changes, and
// otherwise its caption. A label that names a list says so, as the list says it is named by it.
class CaptionAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CaptionAccessible(QLabel* label);

    QString text(QAccessible::Text t) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match = QAccessible::AllRelations) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // The caption can be read but not selected, edited or travelled with a cursor.
    QString text(int start_offset, int end_offset) const override;
    int characterCount() const override;
    void selection(int selection_index, int* start_offset, int* end_offset) const override;
    int selectionCount() const override;
    void addSelection(int start_offset, int end_offset) override;
    void removeSelection(int selection_index) override;
    void setSelection(int selection_index, int start_offset, int end_offset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int start_index, int end_index) override;
    QString attributes(int offset, int* start_offset, int* end_offset) const override;

private:
    QString caption() const;
};

// Tells screen readers that the label's caption, which was `previous`, has just been written.
void announce_caption(QLabel& label, const QString& previous);

}  // namespace velmora::runtime
