#pragma once

#include <string_view>

#include "runtime/interface/control.h"

class QWidget;

namespace velmora::runtime {

// The controls of a form on Qt's widgets. The widget under each is the only keeper of its state.

class QtLabel final : public Label {
public:
    QtLabel(std::string_view name, QWidget* widget) : Label(name), widget_(widget) {}
    Result<void> set_caption(const Text& caption) override;
    Result<void> set_caption(const Text& caption, Explainer explanation) override;

private:
    QWidget* widget_;
};

class QtDropDownList final : public DropDownList {
public:
    QtDropDownList(std::string_view name, QWidget* widget) : DropDownList(name), widget_(widget) {}
    Result<std::int16_t> list_index() const override;
    Result<void> set_list_index(std::int16_t index) override;

private:
    QWidget* widget_;
};

class QtImageControl final : public ImageControl {
public:
    QtImageControl(std::string_view name, QWidget* widget) : ImageControl(name), widget_(widget) {}
    Result<Ref<Picture>> picture() const override;
    Result<void> set_picture(Ref<Picture> picture) override;

private:
    QWidget* widget_;
};

}  // namespace velmora::runtime
