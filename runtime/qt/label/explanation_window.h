#pragma once

#include <QEvent>
#include <QFrame>
#include <QKeySequence>
#include <QStringList>
#include <QTimer>
#include <optional>
#include <vector>

#include "runtime/interface/explanation.h"
#include "runtime/interface/language.h"
#include "runtime/qt/label/explanation_layout.h"

class QKeyEvent;
class QLabel;
class QToolButton;

namespace velmora::runtime {

class FigureView;

// The key that asks for an explanation, wherever the focus is in the window.
QKeySequence explain_key();

// How the user asked for an explanation.
enum class Asked { by_key, by_click, by_pointer };

// An explanation shown beside the window of the control it explains, never over it (see
// place_beside): the line that tells how to close it with its close button, the figure, the
// working a step to a paragraph and what follows from it. Asked for by the help key or a click, it
// stays open while the user works in the window and follows each new caption, until Escape, the
// help key again, its close button or the window's closing closes it. Asked for by the pointer
// resting on the control, it closes as well when the pointer leaves both the control and it,
// other than on the straight way from the one to the other. It takes neither the focus nor the
// keyboard, and while another window is active it is out of sight, to come back with its own.
//
// It is a window of the control's own of the tooltip kind, not one the window manager places: so it
// stands exactly where it is put, beside the window, on X and, as a popup of the window, on Wayland,
// where a window of its own could not choose its place; and it goes when the control goes.
class ExplanationWindow : public QFrame {
public:
    ExplanationWindow(QWidget& anchor, const Language& language);
    ~ExplanationWindow() override;
    ExplanationWindow(const ExplanationWindow&) = delete;
    ExplanationWindow& operator=(const ExplanationWindow&) = delete;

    // Shows the explanation, asked for in that way; one open since a key or a click stays so.
    void open(const Explanation& explanation, Asked asked);
    // Shows another explanation in place of the one open, if one is.
    void follow(const Explanation& explanation);
    void close_explanation();
    bool is_open() const noexcept { return asked_.has_value(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show_explanation(const Explanation& explanation);
    void place();
    void set_out(const ExplanationLayout& layout);
    void take_colours();
    bool hovered() const noexcept { return asked_ == Asked::by_pointer; }
    void close_unless_pointer_near(QPoint global);
    bool closes_on_escape(QObject* receiver, const QKeyEvent& key);
    void follow_window(QEvent::Type change);

    QWidget& anchor_;
    const Language& language_;
    ExplanationLook look_;
    FigureView* figure_;
    QLabel* closing_line_;
    QToolButton* close_;
    std::vector<QLabel*> texts_;
    QStringList shown_texts_;
    std::optional<Asked> asked_;
    // Where no event tells of the pointer (over the window's frame, between the windows, on the
    // desktop), a hovered explanation looks for it.
    QTimer pointer_watch_;
};

}  // namespace velmora::runtime
