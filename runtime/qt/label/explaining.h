#pragma once

#include <QPointer>
#include <optional>

#include "runtime/interface/explanation.h"
#include "runtime/interface/language.h"
#include "runtime/qt/label/explanation_window.h"

class QWidget;

namespace velmora::runtime {

// What a control explains its caption with: the explainer the last caption came with, its
// explanation once worked out, and the explanation's window once made. Each is made only when
// first asked for, so a caption that is never asked about costs nothing more.
class Explaining {
public:
    Explaining(QWidget& control, const Language& language) : control_(control), language_(language) {}
    Explaining(const Explaining&) = delete;
    Explaining& operator=(const Explaining&) = delete;

    // The explanation goes with the caption just written; a caption written without one has
    // nothing to explain. An explanation on show follows the caption.
    void set(Explainer explainer);

    // The explanation of the caption on show, worked out now if it is first asked for; none where
    // the caption has none.
    const Explanation* worked();

    // Answers the user's asking: shows the explanation, or closes it where the help key asks again
    // while it is open. True where it is shown.
    bool ask(Asked asked);

private:
    QWidget& control_;
    const Language& language_;
    Explainer explainer_;
    std::optional<Explanation> worked_;
    QPointer<ExplanationWindow> window_;
};

}  // namespace velmora::runtime
