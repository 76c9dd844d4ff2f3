#include "runtime/qt/label/explanation_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "runtime/interface/translatable.h"
#include "runtime/qt/label/figure_view.h"
#include "runtime/qt/words/qstring.h"
#include "runtime/qt/words/runtime_texts.h"

namespace velmora::runtime {

namespace {

// Wide enough for the working in two or three lines of the desktop's font in every language.
constexpr int text_width = 340;
constexpr int figure_side = 240;

QLabel* text_label(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setFixedWidth(text_width);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

QKeySequence explain_key() { return {QKeySequence::HelpContents}; }

ExplanationWindow::ExplanationWindow(QWidget& anchor, const Language& language)
    // A window of the control's own, so that it goes when the control goes and never outlives it;
    // in the desktop's own font, not the control's.
    : QFrame(&anchor, Qt::ToolTip | Qt::BypassGraphicsProxyWidget), anchor_(anchor) {
    setFont(QApplication::font());
    setObjectName(QStringLiteral("explanation"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    if (language.right_to_left()) setLayoutDirection(Qt::RightToLeft);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(8);
    figure_ = new FigureView(this, figure_side);
    figure_->setObjectName(QStringLiteral("figure"));
    layout->addWidget(figure_, 0, Qt::AlignHCenter);
    working_ = text_label(this, "working");
    layout->addWidget(working_);
    also_ = text_label(this, "also");
    layout->addWidget(also_);
    key_ = text_label(this, "key");
    const std::vector<std::string> key{explain_key().toString(QKeySequence::NativeText).toStdString()};
    //: The last line of an answer's explanation: the key (%1, F1) that shows it wherever the focus is.
    key_->setText(runtime_text(language, QT_TRANSLATE_NOOP("Runtime", "Key: %1"), key));
    layout->addWidget(key_);
}

ExplanationWindow::~ExplanationWindow() { qApp->removeEventFilter(this); }

void ExplanationWindow::show_beside(const Explanation& explanation) {
    // The desktop's tooltip colours as they are now, held to the guidelines' contrast for text.
    const FigureColours colours = FigureColours::from(QApplication::palette());
    QPalette shown = QApplication::palette();
    for (const QPalette::ColorRole face : {QPalette::Window, QPalette::ToolTipBase}) shown.setColor(face, colours.face);
    for (const QPalette::ColorRole ink : {QPalette::WindowText, QPalette::ToolTipText})
        shown.setColor(ink, colours.line);
    setPalette(shown);
    figure_->set_figure(explanation.figure);
    working_->setText(qstring(explanation.working.str()));
    also_->setText(qstring(explanation.also.str()));
    adjustSize();
    place();
    show();
}

// Below the control, centred on it; above it where the screen ends below.
void ExplanationWindow::place() {
    const QRect around(anchor_.mapToGlobal(QPoint(0, 0)), anchor_.size());
    QRect shown(QPoint(around.center().x() - width() / 2, around.bottom() + 1), size());
    const QScreen* screen = anchor_.screen();
    const QRect room = screen ? screen->availableGeometry() : shown;
    if (shown.bottom() > room.bottom()) shown.moveBottom(around.top() - 1);
    shown.moveLeft(std::clamp(shown.left(), room.left(), std::max(room.left(), room.right() - shown.width() + 1)));
    shown.moveTop(std::max(shown.top(), room.top()));
    move(shown.topLeft());
}

bool ExplanationWindow::holds(const QPoint& global) const {
    return frameGeometry().contains(global) ||
           QRect(anchor_.mapToGlobal(QPoint(0, 0)), anchor_.size()).contains(global);
}

bool ExplanationWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                hide();
                return true;
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
            if (!holds(static_cast<QMouseEvent*>(event)->globalPosition().toPoint())) hide();
            break;
        case QEvent::WindowDeactivate:
            if (watched == anchor_.window()) hide();
            break;
        default: break;
    }
    return false;
}

// While it is shown, it watches the whole program for what closes it.
void ExplanationWindow::showEvent(QShowEvent* event) {
    qApp->installEventFilter(this);
    QFrame::showEvent(event);
}

void ExplanationWindow::hideEvent(QHideEvent* event) {
    qApp->removeEventFilter(this);
    QFrame::hideEvent(event);
}

}  // namespace velmora::runtime
