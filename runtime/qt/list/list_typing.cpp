#include "runtime/qt/list/list_typing.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <limits>
#include <utility>

#include "runtime/qt/list/list_accessible.h"

namespace velmora::runtime {

namespace {

constexpr std::chrono::seconds within_a_number{1};

// The item's number, if its text is digits alone.
std::optional<int> number_of(const QString& text) {
    if (text.isEmpty() || text.size() > 9) return std::nullopt;
    int number = 0;
    for (const QChar character : text) {
        if (!character.isDigit()) return std::nullopt;
        number = number * 10 + character.digitValue();
    }
    return number;
}

// A key that only changes what the next key types: Shift for the digits of a French keyboard, AltGr
// or a further level's shift for those of others. Qt names neither the fifth level's shift, which
// reaches the digits of some layouts, nor the key that changes the layout: a key that it cannot name
// and that types nothing is taken for such a key.
bool is_modifier(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_Mode_switch:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock: return true;
        case 0: return key.text().isEmpty();
        default: return false;
    }
}

}  // namespace

ListTyping::ListTyping(QComboBox& list, TypingClock clock) : QObject(&list), list_(list), clock_(std::move(clock)) {}

bool ListTyping::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (is_modifier(key)) return false;
    const std::optional<int> digit = typed_digit(key);
    if (!digit) {
        number_.reset();
        return key.key() == Qt::Key_Space && key.modifiers() == Qt::NoModifier && pick_highlighted();
    }
    take(*digit);
    return true;
}

std::optional<int> ListTyping::typed_digit(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
    const QString text = key.text();
    if (text.size() != 1 || !text.front().isDigit()) return std::nullopt;
    return text.front().digitValue();
}

int ListTyping::row_of(int number) const {
    for (int row = 0; row < list_.count(); ++row)
        if (number_of(list_.itemText(row)) == number) return row;
    return -1;
}

void ListTyping::take(int digit) {
    const auto now = clock_();
    const bool goes_on =
        number_ && now - last_digit_ <= within_a_number && *number_ <= (std::numeric_limits<int>::max() - digit) / 10;
    last_digit_ = now;
    if (goes_on && row_of(*number_ * 10 + digit) >= 0)
        number_ = *number_ * 10 + digit;
    else
        number_ = digit;
    pick(row_of(*number_));
}

void ListTyping::pick(int row) {
    if (row < 0) return;
    if (list_.view()->isVisible()) {
        list_.view()->setCurrentIndex(list_.model()->index(row, list_.modelColumn(), list_.rootModelIndex()));
        return;
    }
    const int before = list_.currentIndex();
    list_.setCurrentIndex(row);
    if (list_.currentIndex() != before) announce_selection(list_);
}

// Space in the open list picks the highlighted item and closes the list, as Return does.
bool ListTyping::pick_highlighted() {
    const QModelIndex highlighted = list_.view()->currentIndex();
    if (!list_.view()->isVisible() || !highlighted.isValid()) return false;
    list_.hidePopup();
    list_.setCurrentIndex(highlighted.row());
    return true;
}

}  // namespace velmora::runtime
