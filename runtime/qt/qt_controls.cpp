/*
 * Maps the form's label, drop-down list and image control onto Qt widgets: each method casts the
 * stored widget to the Qt class it wraps and reads or writes it directly, so nothing is cached
 * here.
 */
#include "runtime/qt/qt_controls.h"

#include <QComboBox>
#include <QLabel>

#include "runtime/qt/caption_accessible.h"
#include "runtime/qt/explaining.h"
#include "runtime/qt/picture_view.h"
#include "runtime/qt/qstring.h"
#include "runtime/qt/widgets.h"

namespace velmora::runtime {

Result<void> QtLabel::set_caption(const Text& caption) {
    auto* label = static_cast<QLabel*>(widget_);
    // Read before setText, so announce_caption is given the caption being replaced.
    const QString previous = label->text();
    label->setText(qstring(caption.str()));
    announce_caption(*label, previous);
    set_explainer(*label, {});
    return {};
}

Result<void> QtLabel::set_caption(const Text& caption, Explainer explanation) {
    auto* label = static_cast<QLabel*>(widget_);
    const QString previous = label->text();
    label->setText(qstring(caption.str()));
    // Unlike the overload above, this one sets the explainer before the caption is announced.
    set_explainer(*label, std::move(explanation));
    announce_caption(*label, previous);
    return {};
}

Result<std::int16_t> QtDropDownList::list_index() const {
    // A list holds far fewer items than a 16-bit position can count, as its description fixes them.
    return static_cast<std::int16_t>(static_cast<QComboBox*>(widget_)->currentIndex());
}

Result<void> QtDropDownList::set_list_index(std::int16_t index) {
    auto* list = static_cast<QComboBox*>(widget_);
    // Accepts from -1, Qt's index for no selection, up to count minus one: with three items, -1 to
    // 2 pass and 3 fails.
    if (index < -1 || index >= list->count())
        return std::unexpected(
            FailedCall{name(), Interface::drop_down_list, Operation::set_list_index, Status::invalid_property_value});
    list->setCurrentIndex(index);
    return {};
}

Result<Ref<Picture>> QtImageControl::picture() const { return static_cast<PictureView*>(widget_)->picture(); }

Result<void> QtImageControl::set_picture(Ref<Picture> picture) {
    static_cast<PictureView*>(widget_)->set_picture(std::move(picture));
    return {};
}

}  // namespace velmora::runtime
