#include "caption_accessible.h"

#include <QLabel>
#include <algorithm>

namespace velmora::runtime {

CaptionAccessible::CaptionAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

QString CaptionAccessible::caption() const { return static_cast<QLabel*>(widget())->text(); }

QString CaptionAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return caption();
    return QAccessibleWidget::text(t);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> CaptionAccessible::relations(
    QAccessible::Relation match) const {
    auto related = QAccessibleWidget::relations(match);
    QWidget* named = static_cast<QLabel*>(widget())->buddy();
    if (named && (match & QAccessible::Labelled))
        related.append({QAccessible::queryAccessibleInterface(named), QAccessible::Labelled});
    return related;
}

void* CaptionAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

// An end offset of -1 stands for the end of the text.
QString CaptionAccessible::text(int start_offset, int end_offset) const {
    const QString all = caption();
    const int size = static_cast<int>(all.size());
    const int start = std::clamp(start_offset, 0, size);
    const int end = end_offset < 0 ? size : std::clamp(end_offset, start, size);
    return all.mid(start, end - start);
}

int CaptionAccessible::characterCount() const { return static_cast<int>(caption().size()); }

void CaptionAccessible::selection(int, int* start_offset, int* end_offset) const {
    *start_offset = 0;
    *end_offset = 0;
}

int CaptionAccessible::selectionCount() const { return 0; }
void CaptionAccessible::addSelection(int, int) {}
void CaptionAccessible::removeSelection(int) {}
void CaptionAccessible::setSelection(int, int, int) {}
int CaptionAccessible::cursorPosition() const { return 0; }
void CaptionAccessible::setCursorPosition(int) {}
QRect CaptionAccessible::characterRect(int) const { return {}; }
int CaptionAccessible::offsetAtPoint(const QPoint&) const { return -1; }
void CaptionAccessible::scrollToSubstring(int, int) {}

QString CaptionAccessible::attributes(int offset, int* start_offset, int* end_offset) const {
    *start_offset = offset;
    *end_offset = offset;
    return {};
}

// QLabel itself reports a new caption only as a change of its name, and only while it has no
// name of its own. A label named for its role keeps that name while its caption changes, so the
// new caption is reported here as what it is: the label's text replaced. Every write is reported,
// also one that repeats the caption, so a screen-reader user hears that a press took effect.
void announce_caption(QLabel& label, const QString& previous) {
    QAccessibleTextUpdateEvent event(&label, 0, previous, label.text());
    QAccessible::updateAccessibility(&event);
}

}  // namespace velmora::runtime
