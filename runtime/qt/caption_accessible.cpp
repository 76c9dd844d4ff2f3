#include "runtime/qt/caption_accessible.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include "runtime/qt/explaining.h"

namespace velmora::runtime {

namespace {

constexpr const char* announcing_property = "velmora_announces";

// The caption of an announcing label, as a notification inside the label's status. It has no widget
// of its own: it stands where the label stands and goes with it.
class CaptionNotice : public QAccessibleInterface {
public:
    explicit CaptionNotice(QLabel* label) : label_(label) {}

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
        return message_.isEmpty() ? label_->text() : message_;
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const QAccessibleInterface* status = parent();
        return status ? status->rect() : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !label_ || !label_->isVisible();
        state.offscreen = state.invisible;
        return state;
    }

    // What the notice says in place of the caption, until the caption is written again.
    void set_message(const QString& message) { message_ = message; }

private:
    QPointer<QLabel> label_;
    QString message_;
};

void show_anew(QAccessibleInterface& notice) {
    QAccessibleEvent shown(&notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

CaptionNotice* notice_of(QLabel& label) {
    if (!announces(label)) return nullptr;
    auto* status = dynamic_cast<CaptionAccessible*>(QAccessible::queryAccessibleInterface(&label));
    return status ? static_cast<CaptionNotice*>(status->notice()) : nullptr;
}

}  // namespace

CaptionAccessible::CaptionAccessible(QLabel* label)
    : QAccessibleWidget(label, announces(*label) ? QAccessible::StatusBar : QAccessible::StaticText) {
    if (announces(*label)) notice_ = QAccessible::registerAccessibleInterface(new CaptionNotice(label));
}

CaptionAccessible::~CaptionAccessible() {
    if (notice_) QAccessible::deleteAccessibleInterface(notice_);
}

QLabel& CaptionAccessible::label() const { return static_cast<QLabel&>(*widget()); }

QString CaptionAccessible::shown_text() const { return label().text(); }

QAccessibleInterface* CaptionAccessible::notice() const { return QAccessible::accessibleInterface(notice_); }

QString CaptionAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return shown_text();
    if (t == QAccessible::Description && explains(label())) return explained_working(label());
    return QAccessibleWidget::text(t);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> CaptionAccessible::relations(
    QAccessible::Relation match) const {
    auto related = QAccessibleWidget::relations(match);
    QWidget* named = label().buddy();
    if (named && (match & QAccessible::Labelled))
        related.append({QAccessible::queryAccessibleInterface(named), QAccessible::Labelled});
    return related;
}

void* CaptionAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

int CaptionAccessible::childCount() const { return notice_ ? 1 : 0; }

QAccessibleInterface* CaptionAccessible::child(int index) const { return index == 0 ? notice() : nullptr; }

int CaptionAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return notice_ && child == notice() ? 0 : -1;
}

void make_announcing(QLabel& label) { label.setProperty(announcing_property, true); }

bool announces(const QLabel& label) { return label.property(announcing_property).toBool(); }

// QLabel itself reports a new caption only as a change of its name, and only while it has no
// name of its own. A label named for its role keeps that name while its caption changes, so the
// new caption is reported here as what it is: the label's text replaced. Every write is reported,
// also one that repeats the caption, so a screen-reader user hears that a press took effect: an
// announcing label shows its notice anew, which screen readers speak whatever has the focus.
void announce_caption(QLabel& label, const QString& previous) {
    QAccessibleTextUpdateEvent update(&label, 0, previous, label.text());
    QAccessible::updateAccessibility(&update);
    if (CaptionNotice* notice = notice_of(label)) {
        notice->set_message({});
        show_anew(*notice);
    }
}

void tell(QLabel& label, const QString& message) {
    if (CaptionNotice* notice = notice_of(label)) {
        notice->set_message(message);
        show_anew(*notice);
    }
}

}  // namespace velmora::runtime
