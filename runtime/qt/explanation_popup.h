#pragma once

#include <QFrame>

#include "runtime/interface/explanation.h"
#include "runtime/interface/language.h"

class QLabel;

namespace velmora::runtime {

class DialView;

// An explanation shown beside the control it explains, as a rich tooltip is: the dial above, the
// working, what follows from it and the key that shows it below. It takes neither the focus nor the keyboard; Escape, a
// click elsewhere or the pointer moving away from both the control and the explanation close it.
class ExplanationPopup : public QFrame {
public:
    ExplanationPopup(QWidget& anchor, const Language& language);
    ~ExplanationPopup() override;
    ExplanationPopup(const ExplanationPopup&) = delete;
    ExplanationPopup& operator=(const ExplanationPopup&) = delete;

    void show_beside(const Explanation& explanation);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void place();
    bool holds(const QPoint& global) const;

    QWidget& anchor_;
    DialView* dial_;
    QLabel* working_;
    QLabel* also_;
    QLabel* key_;
};

}  // namespace velmora::runtime
