/*
 * Names statuses, interfaces and operations for error messages, and gives each failed operation
 * its own sentence. The marked names and sentences are English keys that lupdate gathers under the
 * "Runtime" context. The operation names are not marked, so they stay English.
 */
#include "runtime/interface/result.h"

#include "runtime/interface/translatable.h"

namespace velmora::runtime {

// The statuses and interfaces are named to the user in the user's language, under the runtime's
// context; the operations each have a sentence of their own.

std::string_view to_string(Status status) {
    switch (status) {
        // Each case returns a string literal, so the view stays valid for the whole run.
        case Status::invalid_property_value: return QT_TRANSLATE_NOOP("Runtime", "invalid property value");
    }
    // Reached only by a value outside the enumerators; this text is not marked for translation.
    return "unknown status";
}

std::string_view to_string(Interface interface_kind) {
    switch (interface_kind) {
        case Interface::image: return QT_TRANSLATE_NOOP("Runtime", "image");
        case Interface::drop_down_list: return QT_TRANSLATE_NOOP("Runtime", "drop-down list");
        case Interface::label: return QT_TRANSLATE_NOOP("Runtime", "label");
    }
    return "unknown interface";
}

std::string_view to_string(Operation operation) {
    switch (operation) {
        // The user sees a failed operation through its sentence_for sentence rather than through
        // these names.
        case Operation::get_list_index: return "ListIndex read";
        case Operation::set_list_index: return "ListIndex write";
        case Operation::set_caption: return "Caption write";
        case Operation::get_picture: return "Picture read";
        case Operation::set_picture: return "Picture write";
    }
    return "unknown operation";
}

std::string_view sentence_for(Operation operation) {
    switch (operation) {
        case Operation::get_list_index:
            //: A property call failed: %1 is the control's name, %2 its kind, %3 why.
            return QT_TRANSLATE_NOOP("Runtime", "Run-time error: %1 (%2): ListIndex read failed: %3");
        case Operation::set_list_index:
            return QT_TRANSLATE_NOOP("Runtime", "Run-time error: %1 (%2): ListIndex write failed: %3");
        case Operation::set_caption:
            return QT_TRANSLATE_NOOP("Runtime", "Run-time error: %1 (%2): Caption write failed: %3");
        case Operation::get_picture:
            return QT_TRANSLATE_NOOP("Runtime", "Run-time error: %1 (%2): Picture read failed: %3");
        case Operation::set_picture:
            return QT_TRANSLATE_NOOP("Runtime", "Run-time error: %1 (%2): Picture write failed: %3");
    }
    // The fallback keeps all three places, so filled still puts the control's name, its interface
    // and the reason into it.
    return "Run-time error: %1 (%2): an unknown operation failed: %3";
}

}  // namespace velmora::runtime
