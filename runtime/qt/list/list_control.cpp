#include "runtime/qt/list/list_control.h"

#include <QComboBox>

namespace velmora::runtime {

Result<std::int16_t> QtDropDownList::list_index() const {
    // A list holds far fewer items than a 16-bit position can count, as its description fixes them.
    return static_cast<std::int16_t>(widget_.currentIndex());
}

Result<void> QtDropDownList::set_list_index(std::int16_t index) {
    if (index < -1 || index >= widget_.count())
        return std::unexpected(
            FailedCall{name(), Interface::drop_down_list, Operation::set_list_index, Status::invalid_property_value});
    widget_.setCurrentIndex(index);
    return {};
}

}  // namespace velmora::runtime
