#include "runtime/qt/label/form_label.h"

#include <QAccessible>
#include <QEvent>
#include <QStringList>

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

// Read aloud, the steps follow each other as sentences do; the isolates and no-break spaces that keep
// a sum whole and in its order on the screen say nothing to the ear.
QString FormLabel::working() {
    const Explanation* explanation = explaining_ ? explaining_->worked() : nullptr;
    if (!explanation) return {};
    QStringList steps;
    for (const Text& step : explanation->working) steps.append(qstring(step.str()));
    QString said = steps.join(QLatin1Char(' '));
    for (const char16_t isolate : {u'\u2066', u'\u2067', u'\u2068', u'\u2069'}) said.remove(QChar(isolate));
    return said.replace(QChar(u'\u00a0'), QLatin1Char(' '));
}

void FormLabel::explain(Asked asked) {
    if (!explaining_ || !explaining_->ask(asked)) return;
    if (asked == Asked::by_key) tell(working());
}

bool FormLabel::event(QEvent* event) {
    if (explaining_) switch (event->type()) {
            case QEvent::ToolTip: explain(Asked::by_pointer); return true;
            case QEvent::MouseButtonPress: explain(Asked::by_click); break;
            default: break;
        }
    return QLabel::event(event);
}

}  // namespace velmora::runtime
