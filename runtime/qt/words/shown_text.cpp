/*
 * Answers a screen reader's text queries from the whole text a subclass gives through shown_text,
 * fetched afresh on each call; selection, cursor, geometry and attributes report nothing and
 * ignore changes.
 */
#include "runtime/qt/words/shown_text.h"

#include <algorithm>

namespace velmora::runtime {

// An end offset of -1 stands for the end of the text.
QString ShownText::text(int start_offset, int end_offset) const {
    const QString all = shown_text();
    const int size = static_cast<int>(all.size());
    // Offsets past either end are pulled in: with "Hello", text(2, 99) gives "llo", and an end
    // before the start gives an empty text.
    const int start = std::clamp(start_offset, 0, size);
    const int end = end_offset < 0 ? size : std::clamp(end_offset, start, size);
    return all.mid(start, end - start);
}

int ShownText::characterCount() const { return static_cast<int>(shown_text().size()); }

void ShownText::selection(int, int* start_offset, int* end_offset) const {
    *start_offset = 0;
    *end_offset = 0;
}

int ShownText::selectionCount() const { return 0; }
void ShownText::addSelection(int, int) {}
void ShownText::removeSelection(int) {}
void ShownText::setSelection(int, int, int) {}
int ShownText::cursorPosition() const { return 0; }
void ShownText::setCursorPosition(int) {}
QRect ShownText::characterRect(int) const { return {}; }
// -1 says that no character lies under the point.
int ShownText::offsetAtPoint(const QPoint&) const { return -1; }
void ShownText::scrollToSubstring(int, int) {}

QString ShownText::attributes(int offset, int* start_offset, int* end_offset) const {
    *start_offset = offset;
    *end_offset = offset;
    return {};
}

}  // namespace velmora::runtime
