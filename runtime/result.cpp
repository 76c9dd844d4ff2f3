/*
 * Turns status, interface and operation values into short English words, returning views of string
 * literals that last as long as the program. A value that no case names falls out of its switch to
 * an "unknown" text rather than an empty view.
 */
#include "runtime/result.h"

namespace velmora::runtime {

std::string_view to_string(Status status) {
    switch (status) {
        case Status::invalid_property_value: return "invalid property value";
        case Status::injected_failure: return "injected failure";
    }
    // Reached only by a value outside the listed enumerators, such as one cast from an integer.
    return "unknown status";
}

std::string_view to_string(Interface interface_kind) {
    switch (interface_kind) {
        case Interface::image: return "image";
        case Interface::drop_down_list: return "drop-down list";
        case Interface::label: return "label";
    }
    return "unknown interface";
}

std::string_view to_string(Operation operation) {
    switch (operation) {
        case Operation::get_list_index: return "ListIndex read";
        case Operation::set_list_index: return "ListIndex write";
        case Operation::set_caption: return "Caption write";
        case Operation::get_picture: return "Picture read";
        case Operation::set_picture: return "Picture write";
    }
    return "unknown operation";
}

}  // namespace velmora::runtime
