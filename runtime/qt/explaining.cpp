/*
 * Attaches a hidden Explaining object to a label as its child. It is found again by name and keeps
 * the explainer from the latest caption. It works the explanation out once per caption, on first
 * demand, and makes the popup only when first shown. The pointer, a click and a window-wide help
 * shortcut all lead to show(). explained_working reads the same cached result for screen readers.
 */
#include "runtime/qt/explaining.h"

#include <QAccessible>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QShortcut>
#include <optional>

#include "runtime/qt/caption_accessible.h"
#include "runtime/qt/explanation_popup.h"

namespace velmora::runtime {

namespace {

// The fixed object name is what lets explaining_of find this child among the label's direct
// children.
constexpr QLatin1StringView explaining_name("velmora_explaining");

// What a label explains with, kept beside it: the explainer the last caption came with, its
// explanation once worked out, and the explanation's window once made.
class Explaining : public QObject {
public:
    // Parented to the label, so it is deleted with it; the filter sees the label's tooltip and
    // click events.
    Explaining(QLabel& label, const Language& language) : QObject(&label), label_(label), language_(language) {
        setObjectName(explaining_name);
        label.installEventFilter(this);
    }

    void set(Explainer explainer) {
        explainer_ = std::move(explainer);
        // Dropping the cached result makes the next worked() run the new explainer instead of
        // returning the old caption's explanation.
        worked_.reset();
        QAccessibleEvent changed(&label_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
        // Only a popup already on show follows the caption; a hidden one waits until asked.
        if (!popup_ || !popup_->isVisible()) return;
        if (const Explanation* explanation = worked())
            popup_->show_beside(*explanation);
        else
            popup_->hide();
    }

    const Explanation* worked() {
        if (!worked_ && explainer_) worked_ = explainer_();
        return worked_ ? &*worked_ : nullptr;
    }

    // Shows the explanation, if there is one; asked by the key, a screen reader says the working,
    // as the mouse's ways in have the eye.
    void show(bool asked_by_key) {
        const Explanation* explanation = worked();
        if (!explanation) return;
        if (!popup_) popup_ = new ExplanationPopup(label_, language_);
        popup_->show_beside(*explanation);
        if (asked_by_key) tell(label_, QString::fromStdString(explanation->working.str()));
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            // Consuming the tooltip event keeps Qt's plain tooltip from appearing over the popup;
            // a press is left to reach the label.
            case QEvent::ToolTip: show(false); return true;
            case QEvent::MouseButtonPress: show(false); break;
            default: break;
        }
        return false;
    }

private:
    QLabel& label_;
    const Language& language_;
    Explainer explainer_;
    std::optional<Explanation> worked_;
    QPointer<ExplanationPopup> popup_;
};

Explaining* explaining_of(const QLabel& label) {
    return label.findChild<Explaining*>(explaining_name, Qt::FindDirectChildrenOnly);
}

}  // namespace

QKeySequence explain_key() { return {QKeySequence::HelpContents}; }

void make_explaining(QLabel& label, QWidget& window, const Language& language) {
    auto* explaining = new Explaining(label, language);
    // The shortcut belongs to the window, so the key works wherever the focus is in it; without
    // auto-repeat, holding the key does not tell the label again and again.
    auto* shortcut = new QShortcut(explain_key(), &window);
    shortcut->setAutoRepeat(false);
    // With explaining as the context, the connection ends when the label and its Explaining go.
    QObject::connect(shortcut, &QShortcut::activated, explaining, [explaining] { explaining->show(true); });
}

bool explains(const QLabel& label) { return explaining_of(label) != nullptr; }

void set_explainer(QLabel& label, Explainer explainer) {
    // Does nothing for a label that make_explaining never set up.
    if (Explaining* explaining = explaining_of(label)) explaining->set(std::move(explainer));
}

QString explained_working(const QLabel& label) {
    Explaining* explaining = explaining_of(label);
    const Explanation* explanation = explaining ? explaining->worked() : nullptr;
    return explanation ? QString::fromStdString(explanation->working.str()) : QString();
}

}  // namespace velmora::runtime
