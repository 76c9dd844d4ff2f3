#pragma once

#include <expected>
#include <string>
#include <string_view>

namespace velmora::runtime {

// Why a property call of a control could not do its work.
enum class Status {
    invalid_property_value,  // a value the control cannot take, such as a list position it lacks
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

// A property call that failed, as the control that failed it knows it: which control, through which
// interface, what was asked and why it could not be done.
struct FailedCall {
    std::string control;
    Interface interface_kind;
    Operation operation;
    Status status;

    bool operator==(const FailedCall&) const = default;
};

// What a property call gives back: its value, or the failed call. It cannot be dropped unread: a
// handler passes every result to the control-call check, and a call left unchecked is a diagnostic.
template <class T>
class [[nodiscard("pass the result of a property call to check()")]] Result : public std::expected<T, FailedCall> {
public:
    using std::expected<T, FailedCall>::expected;
};

std::string_view to_string(Status status);
std::string_view to_string(Interface interface_kind);
std::string_view to_string(Operation operation);

// The sentence that tells of a failed call of the operation, marked for translation: %1 the
// control's name, %2 its interface, %3 why. Each operation has a sentence of its own, so that each
// language can make the operation agree with the verb that says it failed (French elides the
// article, Polish and Hebrew agree in gender).
std::string_view sentence_for(Operation operation);

}  // namespace velmora::runtime
