#pragma once

#include <QKeySequence>
#include <QString>

#include "runtime/interface/explanation.h"
#include "runtime/interface/language.h"

class QLabel;
class QWidget;

namespace velmora::runtime {

// Makes a label explain its caption when asked: the pointer resting on it, a click on it, or the
// help key (F1) anywhere in its window. Only the means of asking are made here; the explanation's
// window is made when it is first shown.
void make_explaining(QLabel& label, QWidget& window, const Language& language);
bool explains(const QLabel& label);

// The explanation goes with the caption just written; a caption written without one has nothing
// to explain, and asking then opens nothing. An explanation on show follows the caption.
void set_explainer(QLabel& label, Explainer explainer);

// The working, as a screen reader's description of the label; empty while there is none.
QString explained_working(const QLabel& label);

// The key that asks for the explanation.
QKeySequence explain_key();

}  // namespace velmora::runtime
