/*
 * Builds a form's control from its description: made() picks the widget maker by kind and pairs
 * the widget with its interface object. make_control then applies what every kind shares: the
 * object name, an accessible name where the description has one, and initial visibility. The
 * picture and event sink are moved through only to the image maker.
 */
#include "runtime/qt/form/controls.h"

#include "runtime/qt/form/placement.h"
#include "runtime/qt/image/image_control.h"
#include "runtime/qt/image/make_image.h"
#include "runtime/qt/label/form_label.h"
#include "runtime/qt/label/label_control.h"
#include "runtime/qt/label/make_label.h"
#include "runtime/qt/list/drop_down.h"
#include "runtime/qt/list/list_control.h"
#include "runtime/qt/list/make_list.h"
#include "runtime/qt/words/qstring.h"

namespace velmora::runtime {

namespace {

MadeControl made(const ControlDescription& description, QWidget& window, const Wording& wording, Ref<Picture> picture,
                 PictureView::EventSink sink) {
    // The rectangle is worked out once for every kind, from the form's coordinates and whether the
    // wording mirrors the layout.
    const QRect at = place(description, wording.form, wording.mirrored());
    switch (description.kind) {
        case ControlKind::label: {
            FormLabel* label = make_label(description, window, wording, at);
            return {label, std::make_shared<QtLabel>(description.name, *label)};
        }
        case ControlKind::drop_down_list: {
            DropDown* list = make_list(description, window, wording, at);
            return {list, std::make_shared<QtDropDownList>(description.name, *list)};
        }
        case ControlKind::image: {
            PictureView* view = make_image(description, window, wording, std::move(picture), std::move(sink), at);
            return {view, std::make_shared<QtImageControl>(description.name, *view)};
        }
    }
    // Only a kind value outside the listed cases gets here, so a new kind without its own case
    // fails loudly.
    throw std::logic_error("a control of no known kind: " + std::string(description.name));
}

}  // namespace

MadeControl make_control(const ControlDescription& description, QWidget& window, const Wording& wording,
                         Ref<Picture> picture, PictureView::EventSink sink) {
    MadeControl control = made(description, window, wording, std::move(picture), std::move(sink));
    control.widget->setObjectName(qstring(description.name));
    // Without a described accessible name, the widget keeps whatever its own accessible interface
    // reports.
    if (!description.accessible_name.empty())
        control.widget->setAccessibleName(wording.text(description.accessible_name));
    // A hidden control is still made and returned, so the program can show it later.
    if (!description.visible) control.widget->hide();
    return control;
}

}  // namespace velmora::runtime
