#pragma once

#include <QMargins>
#include <QRect>
#include <functional>
#include <optional>
#include <vector>

#include "runtime/qt/label/explanation_layout.h"

namespace velmora::runtime {

// The sides of a window a panel may stand on, in the order it tries them: the side where the
// language's text ends (the right, or the left in a language written from right to left), the
// other side, below and above.
enum class Side { end, start, below, above };

// The room on the screen on one side of a window, `gap` pixels away from it; empty where there is
// none.
QRect room_beside(QRect window, QRect screen, Side side, bool right_to_left, int gap);

// Where a panel stands in the room on a side: against the window, level with its top (beside it) or
// with its start (below or above it), moved along it only as far as the room asks.
QRect stand(QSize panel, QRect room, Side side, QRect window, bool right_to_left);

// The panel laid out at a shrink to stand within a room, if it can.
using LayOut = std::function<std::optional<ExplanationLayout>(double shrink, QSize room)>;

struct Placed {
    QRect rect;
    ExplanationLayout layout;
};

// A panel beside a window, wholly on the screen and over no part of the window: at its own size on
// the first side that holds it; where none does, on the side that holds it least shrunk, of the
// shrinks given (largest first, its own size the first). Where no side holds it even at the last
// (a window nearly as large as the screen), it stands at that shrink on the side where text ends, as
// near the window as the screen lets it, over the window. The rectangle given back holds the
// panel's frame, `frame` round the panel laid out.
Placed place_beside(QRect window, QRect screen, bool right_to_left, const std::vector<double>& shrinks, QMargins frame,
                    const LayOut& lay_out);

}  // namespace velmora::runtime
