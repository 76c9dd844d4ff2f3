#include "runtime/qt/label/explanation_window.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <string>
#include <vector>

#include "runtime/interface/translatable.h"
#include "runtime/qt/label/beside_window.h"
#include "runtime/qt/label/figure_view.h"
#include "runtime/qt/words/qstring.h"
#include "runtime/qt/words/runtime_texts.h"

namespace velmora::runtime {

namespace {

// The figure's reach at the panel's own size, in pixels: a dial to be read across a classroom.
constexpr double figure_reach = 115;
constexpr int pointer_watch_ms = 100;

QLabel* text_label(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    return label;
}

// A font's size in points, also where it was given in pixels.
double points(const QFont& font) { return font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF(); }

// The desktop's face, no smaller than the control's own text: what explains a large caption is read
// from as far.
QFont text_font(const QWidget& control) {
    QFont font = QApplication::font();
    font.setPointSizeF(std::max(points(font), points(control.font())));
    return font;
}

// The Escape key's name as the keyboards of the language print it, which the program's translations
// carry under Qt's own context for key names; F1 is the same on every keyboard.
//: A key's name as the keyboards of the language print it, in the line that tells how to close an
//: explanation.
constexpr const char* escape_key_name = QT_TRANSLATE_NOOP("QShortcut", "Esc");

// The rectangle of a widget on the screen.
QRect on_screen(const QWidget& widget) { return {widget.mapToGlobal(QPoint(0, 0)), widget.size()}; }

// The straight way between a control and a panel beside its window, across the control's height
// and as much again on either side, along which the pointer goes from the one to the other.
QRect way_between(QRect control, QRect panel) {
    QRect way;
    if (panel.left() > control.right())
        way = QRect(QPoint(control.right(), control.top()), QPoint(panel.left(), control.bottom()));
    else if (panel.right() < control.left())
        way = QRect(QPoint(panel.right(), control.top()), QPoint(control.left(), control.bottom()));
    else if (panel.top() > control.bottom())
        way = QRect(QPoint(control.left(), control.bottom()), QPoint(control.right(), panel.top()));
    else
        way = QRect(QPoint(control.left(), panel.bottom()), QPoint(control.right(), control.top()));
    const bool across_is_vertical = panel.left() > control.right() || panel.right() < control.left();
    return across_is_vertical ? way.adjusted(0, -control.height(), 0, control.height())
                              : way.adjusted(-control.height(), 0, control.height(), 0);
}

QRect mirrored(QRect rect, int width) { return {width - rect.right() - 1, rect.top(), rect.width(), rect.height()}; }

}  // namespace

QKeySequence explain_key() { return {QKeySequence::HelpContents}; }

ExplanationWindow::ExplanationWindow(QWidget& anchor, const Language& language)
    : QFrame(&anchor, Qt::ToolTip | Qt::BypassGraphicsProxyWidget),
      anchor_(anchor),
      language_(language),
      look_{text_font(anchor), figure_reach} {
    setObjectName(QStringLiteral("explanation"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    if (language.right_to_left()) setLayoutDirection(Qt::RightToLeft);

    closing_line_ = text_label(this, "closing");
    const std::vector<std::string> keys{language.translated("QShortcut", escape_key_name),
                                        explain_key().toString(QKeySequence::PortableText).toStdString()};
    //: The line at the top of an answer's explanation that tells how to close it: %1 is the Escape
    //: key's name (Esc) and %2 the help key's (F1), which also opens it. A close button stands beside it.
    closing_line_->setText(
        runtime_text(language, QT_TRANSLATE_NOOP("Runtime", "%1 or %2 closes this explanation."), keys));
    close_ = new QToolButton(this);
    close_->setObjectName(QStringLiteral("close"));
    close_->setText(QStringLiteral("×"));
    close_->setAutoRaise(true);
    close_->setFocusPolicy(Qt::NoFocus);
    //: What a screen reader calls the button that closes an answer's explanation.
    close_->setAccessibleName(runtime_text(language, QT_TRANSLATE_NOOP("Runtime", "Close")));
    QObject::connect(close_, &QToolButton::clicked, this, [this] { close_explanation(); });
    figure_ = new FigureView(this);
    figure_->setObjectName(QStringLiteral("figure"));

    pointer_watch_.setInterval(pointer_watch_ms);
    QObject::connect(&pointer_watch_, &QTimer::timeout, this, [this] { close_unless_pointer_near(QCursor::pos()); });
}

ExplanationWindow::~ExplanationWindow() { qApp->removeEventFilter(this); }

void ExplanationWindow::open(const Explanation& explanation, Asked asked) {
    // Once kept open by a key or a click, the pointer no longer closes it.
    if (!asked_ || hovered()) asked_ = asked;
    if (hovered())
        pointer_watch_.start();
    else
        pointer_watch_.stop();
    // While it is open, it watches the whole program for what closes it, moves it or hides it.
    qApp->removeEventFilter(this);
    qApp->installEventFilter(this);
    show_explanation(explanation);
}

void ExplanationWindow::follow(const Explanation& explanation) {
    if (is_open()) show_explanation(explanation);
}

void ExplanationWindow::close_explanation() {
    asked_.reset();
    pointer_watch_.stop();
    qApp->removeEventFilter(this);
    hide();
}

void ExplanationWindow::show_explanation(const Explanation& explanation) {
    take_colours();
    figure_->set_figure(explanation.figure);
    shown_texts_.clear();
    for (const Text& step : explanation.working) shown_texts_.append(qstring(step.str()));
    shown_texts_.append(qstring(explanation.also.str()));
    while (texts_.size() < static_cast<std::size_t>(shown_texts_.size())) texts_.push_back(text_label(this, "step"));
    for (std::size_t text = 0; text < texts_.size(); ++text) {
        const auto index = static_cast<qsizetype>(text);
        texts_[text]->setObjectName(QLatin1String(index + 1 == shown_texts_.size() ? "also" : "step"));
        texts_[text]->setText(index < shown_texts_.size() ? shown_texts_[index] : QString());
        texts_[text]->setVisible(index < shown_texts_.size());
    }
    // Out of sight while another window is active; it comes back with its own.
    if (!anchor_.window()->isActiveWindow() && isHidden()) return;
    place();
    show();
}

// The desktop's window colours as they are now, held to the guidelines' contrast for text.
void ExplanationWindow::take_colours() {
    const FigureColours colours = FigureColours::from(QApplication::palette());
    QPalette shown = QApplication::palette();
    shown.setColor(QPalette::Window, colours.face);
    for (const QPalette::ColorRole ink : {QPalette::WindowText, QPalette::ButtonText})
        shown.setColor(ink, colours.line);
    setPalette(shown);
}

void ExplanationWindow::place() {
    const QWidget& window = *anchor_.window();
    const QScreen* screen = window.screen();
    const QRect frame = window.frameGeometry();
    const QRect room = screen ? screen->availableGeometry() : frame.adjusted(-1000, -1000, 1000, 1000);
    ExplanationLayouts layouts(look_, figure_->figure(), closing_line_->text(), shown_texts_);
    // What the platform draws round it, if anything; a tooltip on X has nothing.
    if (!windowHandle()) create();
    const QMargins margins = windowHandle()->frameMargins();
    const Placed placed =
        place_beside(frame, room, language_.right_to_left(), layouts.shrinks(screen ? screen->devicePixelRatio() : 1),
                     margins, [&](double shrink, QSize within) { return layouts.at(shrink, within); });
    set_out(placed.layout);
    setGeometry(placed.rect.marginsRemoved(margins));
}

// The parts where the layout puts them, mirrored in a language written from right to left.
void ExplanationWindow::set_out(const ExplanationLayout& layout) {
    const auto at = [&](QRect rect) { return language_.right_to_left() ? mirrored(rect, layout.size.width()) : rect; };
    setFont(layout.font);
    QFont close_font = layout.font;
    close_font.setPointSizeF(layout.font.pointSizeF() * 1.3);
    close_->setFont(close_font);
    close_->setGeometry(at(layout.close));
    closing_line_->setGeometry(at(layout.closing_line));
    figure_->set_scale(layout.figure_scale);
    figure_->setGeometry(at(layout.figure));
    for (std::size_t text = 0; text < texts_.size() && text < layout.texts.size(); ++text)
        texts_[text]->setGeometry(at(layout.texts[text]));
}

// Hovered, it stays while the pointer is on the control, on it or on the way between them.
void ExplanationWindow::close_unless_pointer_near(QPoint global) {
    if (!hovered()) return;
    const QRect control = on_screen(anchor_);
    const QRect panel = frameGeometry();
    if (control.contains(global) || panel.contains(global) || way_between(control, panel).contains(global)) return;
    close_explanation();
}

// Escape closes an open list first, as it always does; then the explanation, whatever in the
// window has the focus.
bool ExplanationWindow::closes_on_escape(QObject* receiver, const QKeyEvent& key) {
    if (key.key() != Qt::Key_Escape || QApplication::activePopupWidget()) return false;
    const auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || widget->window() != anchor_.window()) return false;
    close_explanation();
    return true;
}

// It goes out of sight with its window's activity and back with it, moves with it and closes with it.
void ExplanationWindow::follow_window(QEvent::Type change) {
    switch (change) {
        case QEvent::WindowDeactivate:
            if (hovered())
                close_explanation();
            else
                hide();
            break;
        case QEvent::WindowActivate:
            if (isHidden()) {
                place();
                show();
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (isVisible()) place();
            break;
        case QEvent::Hide: close_explanation(); break;
        default: break;
    }
}

bool ExplanationWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == anchor_.window()) follow_window(event->type());
    switch (event->type()) {
        case QEvent::KeyPress: return closes_on_escape(watched, *static_cast<QKeyEvent*>(event));
        case QEvent::MouseMove:
            close_unless_pointer_near(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            break;
        case QEvent::Leave:
            if (watched == this || watched == &anchor_ || watched == anchor_.window())
                close_unless_pointer_near(QCursor::pos());
            break;
        default: break;
    }
    return false;
}

}  // namespace velmora::runtime
