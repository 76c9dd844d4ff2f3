#include "runtime/qt/form/accessible_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "runtime/qt/form/form_window.h"
#include "runtime/qt/image/picture_button_accessible.h"
#include "runtime/qt/image/picture_view.h"
#include "runtime/qt/label/caption_accessible.h"
#include "runtime/qt/label/form_label.h"
#include "runtime/qt/list/drop_down.h"
#include "runtime/qt/list/list_accessible.h"

namespace velmora::runtime {

namespace {

// A form as a screen reader sees it: a window holding the controls that can be seen. A control the
// description hides, such as a picture store, is no part of what the user meets, so it is left out
// rather than offered as an unnamed control of no size. A plain top-level widget would be described
// as a client area; a form is a window, which is what makes the bridge report its activation.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(FormWindow* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(shown_controls().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> controls = shown_controls();
        if (index < 0 || index >= controls.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(controls[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        return static_cast<int>(shown_controls().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    // The form's controls in the order they were made; windows of their own, such as an open list,
    // belong to their control.
    QList<QWidget*> shown_controls() const {
        QList<QWidget*> controls;
        for (QWidget* control : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!control->isWindow() && !control->isHidden()) controls.append(control);
        return controls;
    }
};

// Qt asks for every class of an object from the most derived up; the runtime's widgets are told
// apart by their type, whatever class name comes.
QAccessibleInterface* runtime_interface(const QString&, QObject* object) {
    if (auto* view = dynamic_cast<PictureView*>(object)) return new PictureButtonAccessible(view);
    if (auto* window = dynamic_cast<FormWindow*>(object)) return new FormAccessible(window);
    if (auto* label = dynamic_cast<FormLabel*>(object)) return new CaptionAccessible(label);
    if (auto* list = dynamic_cast<DropDown*>(object)) return new ListAccessible(list);
    return nullptr;
}

}  // namespace

void install_accessible_interfaces() { QAccessible::installFactory(runtime_interface); }

}  // namespace velmora::runtime
