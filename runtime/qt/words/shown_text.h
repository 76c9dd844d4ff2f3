#pragma once

#include <QAccessibleInterface>

namespace velmora::runtime {

// The text a control shows, as a screen reader reads it: whole, not selected, edited or travelled
// with a cursor.
class ShownText : public QAccessibleTextInterface {
public:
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

protected:
    virtual QString shown_text() const = 0;
};

}  // namespace velmora::runtime
