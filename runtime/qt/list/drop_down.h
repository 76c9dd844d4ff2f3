#pragma once

#include <QComboBox>
#include <chrono>

#include "runtime/qt/list/list_typing.h"

namespace velmora::runtime {

// The widget of a drop-down list, from which the user can only pick one of its items. It tells
// screen readers of an item picked on it while it is closed, by a key or the mouse wheel. An item
// picked in the open list is told by the list closing, which gives the focus back to the closed
// list; told as well, it would take a screen reader's place into the list just hidden.
//
// Typing on the list, closed or open, makes numbers of the digits. The open list is made the first
// time it is shown, and takes the typing from then on: made with the closed one, it would cost every
// start the code and memory of a list view that may never open.
class DropDown : public QComboBox {
public:
    // The typing reads the time between digits from the clock: the program's own, or a test's.
    explicit DropDown(QWidget* parent, TypingClock clock = &std::chrono::steady_clock::now);

    // Installed again, a filter only moves to the front of the list's filters.
    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    template <class Handling>
    void announcing(Handling handle);

    ListTyping* typing_;
};

}  // namespace velmora::runtime
