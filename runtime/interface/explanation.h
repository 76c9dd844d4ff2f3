#pragma once

#include <functional>

#include "runtime/interface/text.h"

namespace velmora::runtime {

// What a label tells when its user asks why it shows what it shows: a dial drawn with two hands
// and the smaller angle between them shaded, then the working in words.
struct Explanation {
    double hour_hand;    // degrees clockwise from twelve
    double minute_hand;  // degrees clockwise from twelve
    Text angle;          // the smaller angle as written in the shaded sector, "172.5°"
    Text working;        // one or two sentences: where the hands stand and how the angle follows
    Text also;           // what follows from it, such as the other times with the same angle
};

// Works out the explanation when it is first asked for, so that a caption that is never asked
// about costs nothing more.
using Explainer = std::function<Explanation()>;

}  // namespace velmora::runtime
