#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "runtime/control.h"
#include "runtime/event.h"
#include "runtime/language.h"

class QWidget;

namespace velmora::runtime {

// A form built from its description: its window, its controls by name and its event table.
class Form {
public:
    // The form in the language given, the user's unless a caller chooses another.
    Form(const FormDescription& description, std::span<const Binding> bindings,
         const Language& language = Language::user());
    ~Form();

    // The language the form speaks, in which handlers write what it shows.
    const Language& language() const noexcept { return *language_; }
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const noexcept { return name_; }
    QWidget* window() const noexcept { return window_; }

    // Control access: a counted reference to the named control of the wanted kind. Asking for a
    // control the form lacks, or as a kind it is not, is a fault of the program and throws a
    // run-time error.
    Ref<Label> label(std::string_view name) const;
    Ref<DropDownList> drop_down_list(std::string_view name) const;
    Ref<ImageControl> image(std::string_view name) const;
    Ref<Control> control(std::string_view name) const;

    // Event delivery: runs the handler bound to the event, if any. A run-time error that the
    // handler lets pass is reported and the form goes on as its controls hold it.
    void deliver(std::string_view control, Event event, const EventArgs& args = {});

private:
    template <class T>
    Ref<T> typed(std::string_view name) const;

    std::string name_;
    QWidget* window_;
    std::map<std::string, Ref<Control>, std::less<>> controls_;
    std::span<const Binding> bindings_;
    const Language* language_;
};

}  // namespace velmora::runtime
