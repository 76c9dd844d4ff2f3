/*
 * Keeps a caption's explainer, works out its explanation on first asking and caches it, and opens,
 * follows or closes the explanation window.
 */
#include "runtime/qt/label/explaining.h"

#include <QWidget>

namespace velmora::runtime {

// A new explainer drops the cached explanation; an open window then follows the new one, or closes
// when there is none.
void Explaining::set(Explainer explainer) {
    explainer_ = std::move(explainer);
    worked_.reset();
    if (!window_ || !window_->is_open()) return;
    if (const Explanation* explanation = worked())
        window_->follow(*explanation);
    else
        window_->close_explanation();
}

const Explanation* Explaining::worked() {
    if (!worked_ && explainer_) worked_ = explainer_();
    return worked_ ? &*worked_ : nullptr;
}

bool Explaining::ask(Asked asked) {
    // Asking by key while the window is open closes it and reports that nothing is shown.
    if (asked == Asked::by_key && window_ && window_->is_open()) {
        window_->close_explanation();
        return false;
    }
    const Explanation* explanation = worked();
    if (!explanation) return false;
    // The guarded pointer reads null once the window is deleted, so a later asking makes a new
    // one.
    if (!window_) window_ = new ExplanationWindow(control_, language_);
    window_->open(*explanation, asked);
    return true;
}

}  // namespace velmora::runtime
