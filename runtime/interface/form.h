#pragma once

#include <string>
#include <string_view>

#include "runtime/interface/control.h"
#include "runtime/interface/language.h"

namespace velmora::runtime {

// A form as its handlers know it: its controls by name, the language it speaks and the end of the
// program. Each handler is handed the form whose event it runs for.
class Form {
public:
    virtual ~Form() = default;

    virtual const std::string& name() const noexcept = 0;
    // The language the form speaks, in which handlers write what it shows.
    virtual const Language& language() const noexcept = 0;

    // Control access: a counted reference to the named control of the wanted kind. Asking for a
    // control the form lacks, or as a kind it is not, is a fault of the program and throws a
    // run-time error.
    virtual Ref<Label> label(std::string_view name) const = 0;
    virtual Ref<DropDownList> drop_down_list(std::string_view name) const = 0;
    virtual Ref<ImageControl> image(std::string_view name) const = 0;
    virtual Ref<Control> control(std::string_view name) const = 0;

    // Ends the program at once with exit status 0; none of its code runs afterwards.
    [[noreturn]] virtual void end_program() = 0;

protected:
    Form() = default;
    Form(const Form&) = default;
    Form& operator=(const Form&) = default;
};

}  // namespace velmora::runtime
