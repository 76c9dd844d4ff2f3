#include "runtime/qt/label/explaining.h"

#include <QWidget>

namespace velmora::runtime {

void Explaining::set(Explainer explainer) {
    explainer_ = std::move(explainer);
    worked_.reset();
    if (!window_ || !window_->isVisible()) return;
    if (const Explanation* explanation = worked())
        window_->show_beside(*explanation);
    else
        window_->hide();
}

const Explanation* Explaining::worked() {
    if (!worked_ && explainer_) worked_ = explainer_();
    return worked_ ? &*worked_ : nullptr;
}

bool Explaining::show() {
    const Explanation* explanation = worked();
    if (!explanation) return false;
    if (!window_) window_ = new ExplanationWindow(control_, language_);
    window_->show_beside(*explanation);
    return true;
}

}  // namespace velmora::runtime
