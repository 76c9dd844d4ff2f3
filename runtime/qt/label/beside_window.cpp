#include "runtime/qt/label/beside_window.h"

#include <algorithm>
#include <array>
#include <utility>

namespace velmora::runtime {

namespace {

constexpr std::array sides{Side::end, Side::start, Side::below, Side::above};

// Whether the side is the window's right, for the sides beside it.
bool on_right(Side side, bool right_to_left) { return (side == Side::end) != right_to_left; }

int clamped(int value, int lowest, int highest) { return std::max(lowest, std::min(value, highest)); }

// The largest of the shrinks (largest first) at which the panel fits the room, sought by halving
// among the first ones down to `smallest`; none where it fits at none of them.
std::optional<std::pair<std::size_t, ExplanationLayout>> least_shrunk(const LayOut& lay_out, QSize room,
                                                                      const std::vector<double>& shrinks,
                                                                      std::size_t smallest) {
    std::optional<ExplanationLayout> fitting = lay_out(shrinks[smallest], room);
    if (!fitting) return std::nullopt;
    std::size_t fits = smallest;  // the largest shrink known to fit
    std::size_t too_large = 0;    // the smallest known not to; the first, its own size, is tried before
    while (fits - too_large > 1) {
        const std::size_t middle = (fits + too_large) / 2;
        if (auto layout = lay_out(shrinks[middle], room)) {
            fitting = std::move(layout);
            fits = middle;
        } else {
            too_large = middle;
        }
    }
    return std::pair{fits, std::move(*fitting)};
}

// Where no side holds the panel: the screen from as near the window's end side as the panel can
// stand and still be wholly on it.
QRect as_near_as_the_screen_lets(QRect window, QRect screen, QSize panel, bool right_to_left, int gap) {
    QRect near = screen;
    if (on_right(Side::end, right_to_left))
        near.setLeft(std::min(window.right() + 1 + gap, screen.right() + 1 - panel.width()));
    else
        near.setRight(std::max(window.left() - 1 - gap, screen.left() + panel.width() - 1));
    return near;
}

}  // namespace

QRect room_beside(QRect window, QRect screen, Side side, bool right_to_left, int gap) {
    QRect room = screen;
    switch (side) {
        case Side::end:
        case Side::start:
            if (on_right(side, right_to_left))
                room.setLeft(window.right() + 1 + gap);
            else
                room.setRight(window.left() - 1 - gap);
            break;
        case Side::below: room.setTop(window.bottom() + 1 + gap); break;
        case Side::above: room.setBottom(window.top() - 1 - gap); break;
    }
    return room.isValid() ? room : QRect();
}

QRect stand(QSize panel, QRect room, Side side, QRect window, bool right_to_left) {
    QRect placed(QPoint(), panel);
    switch (side) {
        case Side::end:
        case Side::start:
            placed.moveLeft(on_right(side, right_to_left) ? room.left() : room.right() + 1 - panel.width());
            placed.moveTop(window.top());
            break;
        case Side::below:
        case Side::above:
            placed.moveTop(side == Side::below ? room.top() : room.bottom() + 1 - panel.height());
            placed.moveLeft(right_to_left ? window.right() + 1 - panel.width() : window.left());
            break;
    }
    placed.moveLeft(clamped(placed.left(), room.left(), room.right() + 1 - panel.width()));
    placed.moveTop(clamped(placed.top(), room.top(), room.bottom() + 1 - panel.height()));
    return placed;
}

Placed place_beside(QRect window, QRect screen, bool right_to_left, const std::vector<double>& shrinks, QMargins frame,
                    const LayOut& lay_out) {
    constexpr int gap = 4;
    const QSize frame_size(frame.left() + frame.right(), frame.top() + frame.bottom());
    const auto framed = [&](const ExplanationLayout& layout) { return layout.size + frame_size; };
    const auto lay_out_framed = [&](double shrink, QSize room) { return lay_out(shrink, room - frame_size); };
    std::optional<Placed> best;
    std::size_t best_at = shrinks.size();  // the best side's shrink, as the place in the list
    for (const Side side : sides) {
        const QRect room = room_beside(window, screen, side, right_to_left, gap);
        if (room.isEmpty()) continue;
        if (auto layout = lay_out_framed(1, room.size()))
            return {stand(framed(*layout), room, side, window, right_to_left), std::move(*layout)};
        // A later side takes the panel only larger than the best so far.
        if (best_at <= 1) continue;
        if (auto found = least_shrunk(lay_out_framed, room.size(), shrinks, best_at - 1)) {
            best_at = found->first;
            best = Placed{stand(framed(found->second), room, side, window, right_to_left), std::move(found->second)};
        }
    }
    if (best) return std::move(*best);
    // No side holds it: on the screen as a whole, at the end side of the window as far as it goes.
    ExplanationLayout shown;
    if (auto on_screen = lay_out_framed(shrinks.back(), screen.size()))
        shown = std::move(*on_screen);
    else if (auto larger = lay_out(shrinks.back(), QSize(1 << 20, 1 << 20)))  // cut to the screen below
        shown = std::move(*larger);
    const QSize size = framed(shown).boundedTo(screen.size());
    return {stand(size, as_near_as_the_screen_lets(window, screen, size, right_to_left, gap), Side::end, window,
                  right_to_left),
            std::move(shown)};
}

}  // namespace velmora::runtime
