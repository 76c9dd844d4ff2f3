#include "clock_drawing.h"

#include "pixel_rect.h"

#include <algorithm>

namespace artgen {
namespace {

// Frame: black outline, 2-pixel band, black inner line, then the 21 x 22 dial.
constexpr int frameLeft = 1;
constexpr int frameWidth = 29;
constexpr int frameHeight = 30;
constexpr int bandFirstRing = 1;
constexpr int bandLastRing = 2;
constexpr int innerLineRing = 3;
constexpr int shadowOffset = 2;

std::size_t at(int x, int y) { return static_cast<std::size_t>(y * iconSize + x); }

// The outermost corner pixels are left out so the frame's corners look rounded.
bool isCutCorner(const PixelRect& box, int x, int y) {
    const bool atSide = x == box.left || x == box.right;
    const bool atEnd = y == box.top || y == box.bottom;
    return atSide && atEnd;
}

// The band is a bevel: lit along the top and left, shaded along the bottom and right.
ClockPart bandPart(const PixelRect& box, int x, int y) {
    const int towardsLight = std::min(x - box.left, y - box.top);
    const int towardsShade = std::min(box.right - x, box.bottom - y);
    return towardsLight <= towardsShade ? ClockPart::bandLit : ClockPart::bandShaded;
}

ClockPart framePart(const PixelRect& box, int x, int y) {
    if (!box.contains(x, y) || isCutCorner(box, x, y)) {
        return ClockPart::none;
    }
    const int ring = std::min({x - box.left, box.right - x, y - box.top, box.bottom - y});
    if (ring == 0) {
        return ClockPart::outline;
    }
    if (ring >= bandFirstRing && ring <= bandLastRing) {
        return bandPart(box, x, y);
    }
    return ring == innerLineRing ? ClockPart::innerLine : ClockPart::dial;
}

void mark(ClockGrid& grid, int x, int y) { grid[at(x, y)] = ClockPart::mark; }

// Hands from the centre: up to 12 (7 with a tail of 3), right to 3 (6 with a
// tail of 2) and down-left towards half past seven (7 each way, tail 2).
void drawHands(ClockGrid& grid, int centreX, int centreY) {
    mark(grid, centreX, centreY);
    for (int step = 1; step <= 7; ++step) {
        mark(grid, centreX, centreY - step);
        mark(grid, centreX - step, centreY + step);
    }
    for (int step = 1; step <= 6; ++step) {
        mark(grid, centreX + step, centreY);
    }
    for (int step = 1; step <= 3; ++step) {
        mark(grid, centreX, centreY + step);
    }
    for (int step = 1; step <= 2; ++step) {
        mark(grid, centreX - step, centreY);
        mark(grid, centreX + step, centreY - step);
    }
}

// One dot per quarter hour, one pixel in from the dial's edge.
void drawDots(ClockGrid& grid, const PixelRect& dial, int centreX, int centreY) {
    mark(grid, centreX, dial.top + 1);
    mark(grid, centreX, dial.bottom - 1);
    mark(grid, dial.left + 1, centreY);
    mark(grid, dial.right - 1, centreY);
}

}  // namespace

ClockGrid drawClock(int top) {
    const PixelRect frame{frameLeft, top, frameLeft + frameWidth - 1, top + frameHeight - 1};
    ClockGrid grid{};
    for (int y = 0; y < iconSize; ++y) {
        for (int x = 0; x < iconSize; ++x) {
            grid[at(x, y)] = framePart(frame, x, y);
        }
    }
    const int dialInset = innerLineRing + 1;
    const PixelRect dial = frame.inset(dialInset);
    const int centreX = (dial.left + dial.right) / 2;
    const int centreY = (dial.top + dial.bottom) / 2;
    drawHands(grid, centreX, centreY);
    drawDots(grid, dial, centreX, centreY);
    return grid;
}

ClockGrid withShadow(const ClockGrid& clock) {
    ClockGrid shaded = clock;
    for (int y = shadowOffset; y < iconSize; ++y) {
        for (int x = shadowOffset; x < iconSize; ++x) {
            if (clock[at(x, y)] == ClockPart::none && clock[at(x - shadowOffset, y - shadowOffset)] != ClockPart::none) {
                shaded[at(x, y)] = ClockPart::shadow;
            }
        }
    }
    return shaded;
}

}  // namespace artgen
