#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <optional>

class QComboBox;
class QKeyEvent;

namespace velmora::runtime {

// The program's own monotonic clock, which tells the typing how long the user paused between two
// digits. A key event's own time cannot: a screen reader listening to the keyboard is handed each key
// first, and the copy that the program then gets carries no time at all.
using TypingClock = std::function<std::chrono::steady_clock::time_point()>;

// Digits typed on a list make the number they spell, as the user reads it: "4" picks 4, and "4" then
// "5" within a second picks 45; a leading zero adds nothing ("0" "4" picks 4). A digit that the
// number so far cannot take, since no item is that number, starts a new one: on the minute list
// "7" "7" picks 7 twice, never 77. Any digit counts, the keyboard's 0 to 9 and the language's own
// (Arabic-Indic) alike, whether the layout types it with Shift (as French keyboards do), AltGr or
// none, and the items are read in whatever digits they are written in. A modifier pressed on its own
// is part of typing the next digit and leaves the number be; any other key ends the number and does
// what the list does with it. In the open list the digits move the highlight, which Return or Space
// then picks, as in the desktop's own lists.
//
// Installed as an event filter on the list, and on its open list once that is made.
class ListTyping : public QObject {
public:
    ListTyping(QComboBox& list, TypingClock clock);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static std::optional<int> typed_digit(const QKeyEvent& key);
    int row_of(int number) const;
    void take(int digit);
    void pick(int row);
    bool pick_highlighted();

    QComboBox& list_;
    TypingClock clock_;
    std::optional<int> number_;
    std::chrono::steady_clock::time_point last_digit_;
};

}  // namespace velmora::runtime
