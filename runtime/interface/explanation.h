#pragma once

#include <functional>

#include "runtime/interface/figure.h"
#include "runtime/interface/text.h"

namespace velmora::runtime {

// What a label tells when its user asks why it shows what it shows: a figure, then the working in
// words and what follows from it.
struct Explanation {
    Figure figure;
    Text working;  // one or two sentences: how the caption follows
    Text also;     // what follows from it
};

// Works out the explanation when it is first asked for, so that a caption that is never asked
// about costs nothing more.
using Explainer = std::function<Explanation()>;

}  // namespace velmora::runtime
