#include "tools/artgen/clock_drawing.h"

#include <algorithm>

#include "tools/artgen/pixel_rect.h"

namespace velmora::artgen {
namespace {

// Frame: black outline, 2-pixel band, black inner line, then the 21 x 22 dial.
constexpr int frame_left = 1;
constexpr int frame_width = 29;
constexpr int frame_height = 30;
constexpr int band_first_ring = 1;
constexpr int band_last_ring = 2;
constexpr int inner_line_ring = 3;
constexpr int shadow_offset = 2;

// The outermost corner pixels are left out so the frame's corners look rounded.
bool is_cut_corner(const PixelRect& box, int x, int y) {
    const bool at_side = x == box.left || x == box.right;
    const bool at_end = y == box.top || y == box.bottom;
    return at_side && at_end;
}

// The band is a bevel: lit along the top and left, shaded along the bottom and right.
ClockPart band_part(const PixelRect& box, int x, int y) {
    const int towards_light = std::min(x - box.left, y - box.top);
    const int towards_shade = std::min(box.right - x, box.bottom - y);
    return towards_light <= towards_shade ? ClockPart::band_lit : ClockPart::band_shaded;
}

ClockPart frame_part(const PixelRect& box, int x, int y) {
    if (!box.contains(x, y) || is_cut_corner(box, x, y)) return ClockPart::none;
    const int ring = std::min({x - box.left, box.right - x, y - box.top, box.bottom - y});
    if (ring == 0) return ClockPart::outline;
    if (ring >= band_first_ring && ring <= band_last_ring) return band_part(box, x, y);
    return ring == inner_line_ring ? ClockPart::inner_line : ClockPart::dial;
}

void mark(ClockGrid& grid, int x, int y) { grid[icon_pixel(x, y)] = ClockPart::mark; }

// Hands from the centre: up to 12 (7 with a tail of 3), right to 3 (6 with a
// tail of 2) and down-left towards half past seven (7 each way, tail 2).
void draw_hands(ClockGrid& grid, int centre_x, int centre_y) {
    mark(grid, centre_x, centre_y);
    for (int step = 1; step <= 7; ++step) {
        mark(grid, centre_x, centre_y - step);
        mark(grid, centre_x - step, centre_y + step);
    }
    for (int step = 1; step <= 6; ++step) mark(grid, centre_x + step, centre_y);
    for (int step = 1; step <= 3; ++step) mark(grid, centre_x, centre_y + step);
    for (int step = 1; step <= 2; ++step) {
        mark(grid, centre_x - step, centre_y);
        mark(grid, centre_x + step, centre_y - step);
    }
}

// One dot per quarter hour, one pixel in from the dial's edge.
void draw_dots(ClockGrid& grid, const PixelRect& dial, int centre_x, int centre_y) {
    mark(grid, centre_x, dial.top + 1);
    mark(grid, centre_x, dial.bottom - 1);
    mark(grid, dial.left + 1, centre_y);
    mark(grid, dial.right - 1, centre_y);
}

}  // namespace

ClockGrid draw_clock(int top) {
    const PixelRect frame{frame_left, top, frame_left + frame_width - 1, top + frame_height - 1};
    ClockGrid grid{};
    for (int y = 0; y < icon_size; ++y)
        for (int x = 0; x < icon_size; ++x) grid[icon_pixel(x, y)] = frame_part(frame, x, y);
    const int dial_inset = inner_line_ring + 1;
    const PixelRect dial = frame.inset(dial_inset);
    const int centre_x = (dial.left + dial.right) / 2;
    const int centre_y = (dial.top + dial.bottom) / 2;
    draw_hands(grid, centre_x, centre_y);
    draw_dots(grid, dial, centre_x, centre_y);
    return grid;
}

ClockGrid with_shadow(const ClockGrid& clock) {
    ClockGrid shaded = clock;
    for (int y = shadow_offset; y < icon_size; ++y) {
        for (int x = shadow_offset; x < icon_size; ++x) {
            if (clock[icon_pixel(x, y)] == ClockPart::none &&
                clock[icon_pixel(x - shadow_offset, y - shadow_offset)] != ClockPart::none) {
                shaded[icon_pixel(x, y)] = ClockPart::shadow;
            }
        }
    }
    return shaded;
}

}  // namespace velmora::artgen
