#pragma once

#include <QLabel>
#include <memory>

#include "runtime/interface/explanation.h"
#include "runtime/interface/language.h"
#include "runtime/qt/label/explaining.h"

namespace velmora::runtime {

// The widget of a label: shows its caption, which the user cannot edit, and keeps what the
// description asks of it beside. A label that announces its captions has every caption written to
// it spoken by screen readers, wherever the focus is, as a notice that says the caption, or what
// the label tells of it (such as that it was copied) until the caption is written again. A label
// that explains its caption shows the explanation its handler wrote with it, when asked: the
// pointer resting on it, a click on it, or the help key anywhere in its window, which closes it
// again.
class FormLabel : public QLabel {
public:
    FormLabel(const QString& caption, QWidget* parent, bool announces, const Language& language, bool explains);

    // The caption, with the explanation that goes with it; written without one, the caption has
    // nothing to explain, and asking opens nothing.
    void set_caption(const QString& caption, Explainer explainer = {});

    bool announces() const noexcept { return announces_; }
    // What the notice of an announcing label says now.
    QString notice() const { return told_.isEmpty() ? text() : told_; }
    // Tells screen readers something about the caption, as the notice, without writing it.
    void tell(const QString& message);

    bool explains() const noexcept { return explaining_ != nullptr; }
    // The working of the caption on show, its steps one after the other, as a screen reader's
    // description of the label; empty while there is none.
    QString working();
    // Shows the explanation, if there is one, or closes it where the key asks again; shown at the
    // key's asking, a screen reader says the working too, as the mouse's ways in have the eye.
    void explain(Asked asked);

protected:
    bool event(QEvent* event) override;

private:
    void show_notice_anew();

    bool announces_;
    QString told_;
    std::unique_ptr<Explaining> explaining_;
};

}  // namespace velmora::runtime
