#pragma once

#include <expected>
#include <string_view>

namespace velmora::runtime {

// What a property call of a control reports when it cannot do its work.
enum class Status {
    invalid_property_value,  // a value the control cannot take, such as a list position it lacks
    control_unavailable,     // the control's widget is gone
    injected_failure,        // made to fail on purpose by the test seam
};

// The kind of interface through which a control was called.
enum class Interface { image, drop_down_list, label };

// The property operations a handler can call.
enum class Operation {
    get_list_index,
    set_list_index,
    set_caption,
    get_picture,
    set_picture,
};

template <class T>
using Result = std::expected<T, Status>;

std::string_view to_string(Status status);
std::string_view to_string(Interface interface_kind);
std::string_view to_string(Operation operation);

}  // namespace velmora::runtime
