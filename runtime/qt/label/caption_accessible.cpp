/*
 * Presents a form label to screen readers as static text or, when it announces its captions, as a
 * status bar with one child notification named by the label's notice. The notification has no
 * object of its own and borrows the label's window, place and visibility through a guarded
 * pointer. The label's interface registers the notification, keeps only its id and deletes it.
 */
#include "runtime/qt/label/caption_accessible.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "runtime/qt/label/form_label.h"

namespace velmora::runtime {

namespace {

// The caption of an announcing label, as a notification inside the label's status. It has no widget
// of its own: it stands where the label stands and goes with it.
class CaptionNotice : public QAccessibleInterface {
public:
    explicit CaptionNotice(FormLabel* label) : label_(label) {}

    // Turns false once the label is destroyed, since the guarded pointer then reads null.
    bool isValid() const override { return !label_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return label_ ? label_->window()->windowHandle() : nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(label_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (!label_ || t != QAccessible::Name) return {};
        return label_->notice();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // The parent is the label's interface, so the notice stands wherever the label stands.
    QRect rect() const override {
        const QAccessibleInterface* status = parent();
        return status ? status->rect() : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        // A hidden or destroyed label makes the notice both invisible and offscreen.
        state.invisible = !label_ || !label_->isVisible();
        state.offscreen = state.invisible;
        return state;
    }

private:
    QPointer<FormLabel> label_;
};

}  // namespace

CaptionAccessible::CaptionAccessible(FormLabel* label)
    : QAccessibleWidget(label, label->announces() ? QAccessible::StatusBar : QAccessible::StaticText) {
    // Only an announcing label gets a notice; registering hands the interface to Qt's registry,
    // and only its id is kept.
    if (label->announces()) notice_ = QAccessible::registerAccessibleInterface(new CaptionNotice(label));
}

CaptionAccessible::~CaptionAccessible() {
    // An id of zero means no notice was registered, so nothing is deleted.
    if (notice_) QAccessible::deleteAccessibleInterface(notice_);
}

FormLabel& CaptionAccessible::label() const { return static_cast<FormLabel&>(*widget()); }

QString CaptionAccessible::shown_text() const { return label().text(); }

QAccessibleInterface* CaptionAccessible::notice() const { return QAccessible::accessibleInterface(notice_); }

QString CaptionAccessible::text(QAccessible::Text t) const {
    // When the form gives no name, the caption as shown is the name.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return shown_text();
    // A label that explains gives label().working() as its description.
    if (t == QAccessible::Description && label().explains()) return label().working();
    return QAccessibleWidget::text(t);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> CaptionAccessible::relations(
    QAccessible::Relation match) const {
    auto related = QAccessibleWidget::relations(match);
    QWidget* named = label().buddy();
    // The buddy is reported as labelled by this label, but only when the query asks for that
    // relation.
    if (named && (match & QAccessible::Labelled))
        related.append({QAccessible::queryAccessibleInterface(named), QAccessible::Labelled});
    return related;
}

void* CaptionAccessible::interface_cast(QAccessible::InterfaceType t) {
    // Text queries go to the ShownText base.
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

// The notice is the only child, at index 0, and only for an announcing label.
int CaptionAccessible::childCount() const { return notice_ ? 1 : 0; }

QAccessibleInterface* CaptionAccessible::child(int index) const { return index == 0 ? notice() : nullptr; }

int CaptionAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return notice_ && child == notice() ? 0 : -1;
}

}  // namespace velmora::runtime
