#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/interface/explanation.h"
#include "runtime/interface/ref.h"
#include "runtime/interface/result.h"
#include "runtime/interface/text.h"

namespace velmora::runtime {

// A picture, which handlers only hand from one control to another: what it holds is the runtime's.
class Picture;

// A control of a form as its handlers know it: by its name, through the property calls of its
// kind. Each call gives back its value or the failed call, which names this control.
class Control {
public:
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const noexcept { return name_; }

protected:
    explicit Control(std::string_view name) : name_(name) {}

private:
    std::string name_;
};

// A label: shows its caption, which the user cannot edit.
class Label : public Control {
public:
    virtual Result<void> set_caption(const Text& caption) = 0;
    // The caption with its explanation, for a label that explains its caption when asked.
    virtual Result<void> set_caption(const Text& caption, Explainer explanation) = 0;

protected:
    using Control::Control;
};

// A drop-down list from which the user can only pick one of its items.
class DropDownList : public Control {
public:
    // The position of the selected item counted from 0, or -1 when none is selected.
    virtual Result<std::int16_t> list_index() const = 0;
    virtual Result<void> set_list_index(std::int16_t index) = 0;

protected:
    using Control::Control;
};

// An image control: shows its picture unscaled from its top-left corner and reports the mouse.
class ImageControl : public Control {
public:
    virtual Result<Ref<Picture>> picture() const = 0;
    virtual Result<void> set_picture(Ref<Picture> picture) = 0;

protected:
    using Control::Control;
};

}  // namespace velmora::runtime
