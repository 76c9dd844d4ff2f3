#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "runtime/interface/event.h"
#include "runtime/interface/form.h"
#include "runtime/interface/program_description.h"

class QWidget;

namespace velmora::runtime {

// A form built from its description on Qt's widgets: its window, its controls by name and its
// event table, in the language it is given.
class QtForm final : public Form {
public:
    QtForm(const FormDescription& description, std::span<const Binding> bindings, const Language& language);
    ~QtForm() override;
    QtForm(const QtForm&) = delete;
    QtForm& operator=(const QtForm&) = delete;

    const std::string& name() const noexcept override { return name_; }
    const Language& language() const noexcept override { return *language_; }
    QWidget* window() const noexcept { return window_; }

    Ref<Label> label(std::string_view name) const override;
    Ref<DropDownList> drop_down_list(std::string_view name) const override;
    Ref<ImageControl> image(std::string_view name) const override;
    Ref<Control> control(std::string_view name) const override;

    [[noreturn]] void end_program() override;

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

// All of start but the choice of the language and the message loop, for a caller that already has
// a Qt application: builds the form in the language given, delivers Load, shows the window centred
// and gives the focus to the first control in the tab order that can take it.
std::unique_ptr<QtForm> open(const Program& program, const Language& language);

}  // namespace velmora::runtime
