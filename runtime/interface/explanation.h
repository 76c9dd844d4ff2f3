#pragma once

#include <functional>
#include <vector>

#include "runtime/interface/figure.h"
#include "runtime/interface/text.h"

namespace velmora::runtime {

// What a label tells when its user asks why it shows what it shows: a figure, then the working in
// words, a step to a paragraph, and what follows from it. A step may hold runs kept whole (see
// Language::kept_whole), which the runtime never breaks across lines.
struct Explanation {
    Figure figure;
    std::vector<Text> working;  // the steps, in the order they are taken
    Text also;                  // what follows from it
};

// Works out the explanation when it is first asked for, so that a caption that is never asked
// about costs nothing more.
using Explainer = std::function<Explanation()>;

}  // namespace velmora::runtime
