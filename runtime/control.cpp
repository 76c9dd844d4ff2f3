/*
 * Carries a form's property calls to the Qt widget under each control. Each call first asks the
 * test seam whether it is to fail, and only then touches the widget, cast to the Qt class its kind
 * is built on. A call gives back nothing or its value, or an unexpected FailedCall naming the
 * control, its interface, the operation and the status.
 */
#include "runtime/control.h"

#include <QComboBox>
#include <QLabel>
#include <limits>

#include "runtime/test_seam.h"
#include "src/caption_accessible.h"
#include "src/explaining.h"
#include "src/picture_view.h"

namespace velmora::runtime {

Control::Control(std::string_view name, Interface interface_kind, QWidget* widget)
    : name_(name), interface_(interface_kind), widget_(widget) {}

// Every failure of this control is made here, so each FailedCall carries the same name and
// interface.
std::unexpected<FailedCall> Control::failure(Operation operation, Status status) const {
    return std::unexpected(FailedCall{name_, interface_, operation, status});
}

std::optional<std::unexpected<FailedCall>> Control::injected_failure(Operation operation) const {
    // When no failure is set for this control and operation, the call goes on to its widget.
    if (!test_seam::fails(name_, operation)) return std::nullopt;
    return failure(operation, Status::injected_failure);
}

Label::Label(std::string_view name, QWidget* widget) : Control(name, Interface::label, widget) {}

Result<void> Label::set_caption(const Text& caption) {
    if (auto injected = injected_failure(Operation::set_caption)) return *injected;
    auto* label = static_cast<QLabel*>(widget());
    // The old text is read before setText, so that announce_caption gets both the old and the new
    // caption.
    const QString previous = label->text();
    label->setText(QString::fromStdString(caption.str()));
    announce_caption(*label, previous);
    // A caption set without an explanation drops any explainer left from an earlier caption.
    set_explainer(*label, {});
    return {};
}

Result<void> Label::set_caption(const Text& caption, Explainer explanation) {
    if (auto injected = injected_failure(Operation::set_caption)) return *injected;
    auto* label = static_cast<QLabel*>(widget());
    const QString previous = label->text();
    label->setText(QString::fromStdString(caption.str()));
    // Here the explainer is in place before the caption is announced; the overload without one
    // clears it only after announcing.
    set_explainer(*label, std::move(explanation));
    announce_caption(*label, previous);
    return {};
}

DropDownList::DropDownList(std::string_view name, QWidget* widget) : Control(name, Interface::drop_down_list, widget) {}

Result<std::int16_t> DropDownList::list_index() const {
    if (auto injected = injected_failure(Operation::get_list_index)) return *injected;
    // A list holds far fewer items than a 16-bit position can count, as its description fixes them.
    return static_cast<std::int16_t>(static_cast<QComboBox*>(widget())->currentIndex());
}

Result<void> DropDownList::set_list_index(std::int16_t index) {
    if (auto injected = injected_failure(Operation::set_list_index)) return *injected;
    auto* list = static_cast<QComboBox*>(widget());
    // Only -1, which leaves no item selected, and 0 to count - 1 are taken. With 3 items, 3 or -2
    // fails as invalid_property_value and the list keeps its selection.
    if (index < -1 || index >= list->count()) return failure(Operation::set_list_index, Status::invalid_property_value);
    list->setCurrentIndex(index);
    return {};
}

ImageControl::ImageControl(std::string_view name, QWidget* widget) : Control(name, Interface::image, widget) {}

Result<Ref<Picture>> ImageControl::picture() const {
    if (auto injected = injected_failure(Operation::get_picture)) return *injected;
    return static_cast<PictureView*>(widget())->picture();
}

Result<void> ImageControl::set_picture(Ref<Picture> picture) {
    if (auto injected = injected_failure(Operation::set_picture)) return *injected;
    static_cast<PictureView*>(widget())->set_picture(std::move(picture));
    return {};
}

}  // namespace velmora::runtime
