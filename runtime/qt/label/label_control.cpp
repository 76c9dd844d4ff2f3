/*
 * Hands a handler's caption to the label's widget as a QString, with or without its explainer;
 * neither overload ever reports a failure.
 */
#include "runtime/qt/label/label_control.h"

#include "runtime/qt/label/form_label.h"
#include "runtime/qt/words/qstring.h"

namespace velmora::runtime {

Result<void> QtLabel::set_caption(const Text& caption) {
    widget_.set_caption(qstring(caption.str()));
    return {};
}

Result<void> QtLabel::set_caption(const Text& caption, Explainer explanation) {
    widget_.set_caption(qstring(caption.str()), std::move(explanation));
    return {};
}

}  // namespace velmora::runtime
