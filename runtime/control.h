#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/explanation.h"
#include "runtime/picture.h"
#include "runtime/ref.h"
#include "runtime/result.h"
#include "runtime/text.h"

class QWidget;

namespace velmora::runtime {

// A control of a form, known by its name. The widget under it is the only keeper of its state.
class Control {
public:
    Control(std::string_view name, Interface interface_kind, QWidget* widget);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const noexcept { return name_; }
    QWidget* widget() const noexcept { return widget_; }

protected:
    // The failure of a call of this control, told as the failed call itself.
    std::unexpected<FailedCall> failure(Operation operation, Status status) const;
    // The failure the test seam has made this call of this control end in, if it has.
    std::optional<std::unexpected<FailedCall>> injected_failure(Operation operation) const;

private:
    std::string name_;
    Interface interface_;
    QWidget* widget_;
};

// A label: shows its caption, which the user cannot edit.
class Label : public Control {
public:
    Label(std::string_view name, QWidget* widget);

    Result<void> set_caption(const Text& caption);
    // The caption with its explanation, for a label that explains its caption when asked.
    Result<void> set_caption(const Text& caption, Explainer explanation);
};

// A drop-down list from which the user can only pick one of its items.
class DropDownList : public Control {
public:
    DropDownList(std::string_view name, QWidget* widget);

    // The position of the selected item counted from 0, or -1 when none is selected.
    Result<std::int16_t> list_index() const;
    Result<void> set_list_index(std::int16_t index);
};

// An image control: shows its picture unscaled from its top-left corner and reports the mouse.
class ImageControl : public Control {
public:
    ImageControl(std::string_view name, QWidget* widget);

    Result<Ref<Picture>> picture() const;
    Result<void> set_picture(Ref<Picture> picture);
};

}  // namespace velmora::runtime
