#include "runtime/qt/label/form_label.h"

#include <QAccessible>
#include <QEvent>

#include "runtime/qt/words/qstring.h"

namespace velmora::runtime {

FormLabel::FormLabel(const QString& caption, QWidget* parent, bool announces, const Language& language, bool explains)
    : QLabel(parent),
      announces_(announces),
      explaining_(explains ? std::make_unique<Explaining>(*this, language) : nullptr) {
    // Written once the label is whole: a screen reader told of the caption while the label is still
    // being made would meet it as a plain label.
    setText(caption);
}

// QLabel itself reports a new caption only as a change of its name, and only while it has no
// name of its own. A label named for its role keeps that name while its caption changes, so the
// new caption is reported here as what it is: the label's text replaced. Every write is reported,
// also one that repeats the caption, so a screen-reader user hears that a press took effect: an
// announcing label shows its notice anew, which screen readers speak whatever has the focus.
void FormLabel::set_caption(const QString& caption, Explainer explainer) {
    const QString previous = text();
    setText(caption);
    if (explaining_) {
        explaining_->set(std::move(explainer));
        QAccessibleEvent described(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
    QAccessibleTextUpdateEvent update(this, 0, previous, caption);
    QAccessible::updateAccessibility(&update);
    told_.clear();
    show_notice_anew();
}

void FormLabel::tell(const QString& message) {
    told_ = message;
    show_notice_anew();
}

// The notice is the one child of an announcing label's accessible interface.
void FormLabel::show_notice_anew() {
    if (!announces_) return;
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface* notice = status ? status->child(0) : nullptr;
    if (!notice) return;
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QString FormLabel::working() {
    const Explanation* explanation = explaining_ ? explaining_->worked() : nullptr;
    return explanation ? qstring(explanation->working.str()) : QString();
}

void FormLabel::explain(bool asked_by_key) {
    if (!explaining_ || !explaining_->show()) return;
    if (asked_by_key) tell(working());
}

bool FormLabel::event(QEvent* event) {
    if (explaining_) switch (event->type()) {
            case QEvent::ToolTip: explain(false); return true;
            case QEvent::MouseButtonPress: explain(false); break;
            default: break;
        }
    return QLabel::event(event);
}

}  // namespace velmora::runtime
