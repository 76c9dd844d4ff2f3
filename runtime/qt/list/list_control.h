#pragma once

#include "runtime/interface/control.h"

class QComboBox;

namespace velmora::runtime {

// A drop-down list as its handlers call it, over the widget that keeps its selection.
class QtDropDownList final : public DropDownList {
public:
    QtDropDownList(std::string_view name, QComboBox& widget) : DropDownList(name), widget_(widget) {}
    Result<std::int16_t> list_index() const override;
    Result<void> set_list_index(std::int16_t index) override;

private:
    QComboBox& widget_;
};

}  // namespace velmora::runtime
