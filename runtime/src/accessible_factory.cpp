#include "accessible_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

#include "caption_accessible.h"
#include "form_window.h"
#include "picture_button_accessible.h"
#include "picture_view.h"

namespace velmora::runtime {

namespace {

bool on_a_form(const QWidget& widget) { return dynamic_cast<const FormWindow*>(widget.parentWidget()) != nullptr; }

// Qt asks for every class of an object from the most derived up; the runtime's widgets are told
// apart by their type, whatever class name comes.
QAccessibleInterface* runtime_interface(const QString&, QObject* object) {
    if (auto* view = dynamic_cast<PictureView*>(object)) return new PictureButtonAccessible(view);
    // A plain top-level widget would be described as a client area; a form is a window, which is
    // what makes the bridge report its activation.
    if (auto* window = dynamic_cast<FormWindow*>(object)) return new QAccessibleWidget(window, QAccessible::Window);
    if (auto* label = qobject_cast<QLabel*>(object); label && on_a_form(*label)) return new CaptionAccessible(label);
    return nullptr;
}

}  // namespace

void install_accessible_interfaces() { QAccessible::installFactory(runtime_interface); }

}  // namespace velmora::runtime
