#pragma once

#include <QFrame>
#include <QKeySequence>

#include "runtime/interface/explanation.h"
#include "runtime/interface/language.h"

class QLabel;

namespace velmora::runtime {

class FigureView;

// The key that asks for an explanation, wherever the focus is in the window.
QKeySequence explain_key();

// An explanation shown beside the control it explains, as a rich tooltip is: the figure above, the
// working, what follows from it and the key that shows it below. It takes neither the focus nor
// the keyboard; Escape, a click elsewhere or the pointer moving away from both the control and the
// explanation close it.
class ExplanationWindow : public QFrame {
public:
    ExplanationWindow(QWidget& anchor, const Language& language);
    ~ExplanationWindow() override;
    ExplanationWindow(const ExplanationWindow&) = delete;
    ExplanationWindow& operator=(const ExplanationWindow&) = delete;

    void show_beside(const Explanation& explanation);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void place();
    bool holds(const QPoint& global) const;

    QWidget& anchor_;
    FigureView* figure_;
    QLabel* working_;
    QLabel* also_;
    QLabel* key_;
};

}  // namespace velmora::runtime
