#pragma once

#include <QAccessibleWidget>

#include "runtime/qt/words/shown_text.h"

namespace velmora::runtime {

class FormLabel;

// A label of a form as a screen reader sees it: static text whose text is its caption. Its name is
// the name the form description gives it, such as the role of a label whose caption changes, and
// otherwise its caption. A label that names a list says so, as the list says it is named by it.
//
// A label that announces its captions is a status instead, as the answer of a calculation is: it
// holds one notice, a notification whose name is the caption, which is shown anew on every write,
// so that screen readers speak each caption once, without the word for its role.
class CaptionAccessible : public QAccessibleWidget, public ShownText {
public:
    explicit CaptionAccessible(FormLabel* label);
    ~CaptionAccessible() override;
    CaptionAccessible(const CaptionAccessible&) = delete;
    CaptionAccessible& operator=(const CaptionAccessible&) = delete;

    QString text(QAccessible::Text t) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match = QAccessible::AllRelations) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    using ShownText::text;

    // The notice of an announcing label, nothing for another.
    QAccessibleInterface* notice() const;

protected:
    QString shown_text() const override;

private:
    FormLabel& label() const;

    QAccessible::Id notice_ = 0;
};

}  // namespace velmora::runtime
