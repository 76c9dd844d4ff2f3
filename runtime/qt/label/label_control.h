#pragma once

#include "runtime/interface/control.h"

namespace velmora::runtime {

class FormLabel;

// A label as its handlers call it, over the widget that keeps its caption.
class QtLabel final : public Label {
public:
    QtLabel(std::string_view name, FormLabel& widget) : Label(name), widget_(widget) {}
    Result<void> set_caption(const Text& caption) override;
    Result<void> set_caption(const Text& caption, Explainer explanation) override;

private:
    FormLabel& widget_;
};

}  // namespace velmora::runtime
