#include "tools/artgen/icon_set.h"

#include <algorithm>
#include <cmath>

namespace velmora::artgen {
namespace {

constexpr Rgb8 black{0, 0, 0};
constexpr Rgb8 white{255, 255, 255};
constexpr Rgb8 red{255, 0, 0};
constexpr Rgb8 dark_red{128, 0, 0};
constexpr Rgb8 grey{128, 128, 128};

// Lengths as the 32-pixel clock has them, scaled to another size by its dial.
constexpr double design_dial_width = 21;
constexpr double design_hand_up = 7, design_tail_up = 3;
constexpr double design_hand_right = 6, design_tail_right = 2;
constexpr double design_hand_diagonal = 7, design_tail_diagonal = 2;

int whole_pixels(double length) { return std::max(1, static_cast<int>(std::lround(length))); }

struct Box {
    int left, top, right, bottom;  // pixel edges: right and bottom lie just past the box

    Box inset(int by) const { return {left + by, top + by, right - by, bottom - by}; }
};

VectorShape rectangle(Rgb8 colour, Box box, double corner_radius = 0) {
    return {colour, {}, double(box.left), double(box.top), double(box.right), double(box.bottom), corner_radius};
}

VectorShape square(Rgb8 colour, int left, int top, int side) {
    return rectangle(colour, {left, top, left + side, top + side});
}

// The band's lit part: along the top and the left, mitred where it meets the shaded part.
VectorShape lit_band(Box outer, Box inner) {
    const auto at = [](int x, int y) { return Point{double(x), double(y)}; };
    return {red,
            {at(outer.left, outer.top), at(outer.right, outer.top), at(inner.right, inner.top),
             at(inner.left, inner.top), at(inner.left, inner.bottom), at(outer.left, outer.bottom)}};
}

// The proportions of one size: every line a whole number of pixels, so that its edges stay sharp.
struct ClockLayout {
    int line;   // outline, inner line, hands and dots
    int band;   // the red band, and how far the shadow falls
    Box frame;  // inside the outline's outer edge
    Box dial;
    int hand_x;  // where the vertical hand's left and the horizontal hand's top edges lie
    int hand_y;
    int dot_inset;  // from the dial's edge to its dots
    double scale;   // this dial against the 32-pixel one

    int scaled(double design_length) const { return whole_pixels(design_length * scale); }
    // On the smallest dials the tails would run the hands together into a blot.
    int tail(double design_length) const { return dial.right - dial.left < 12 ? 0 : scaled(design_length); }
};

ClockLayout layout_for(int size) {
    ClockLayout layout{};
    layout.line = whole_pixels(size / 32.0);
    layout.band = whole_pixels(size / 16.0);
    // The clock stands at the top, one line in from the left, leaving the shadow's room at the right
    // and the bottom.
    layout.frame = {layout.line, 0, size - layout.band, size - layout.band};
    layout.dial = layout.frame.inset(2 * layout.line + layout.band);
    layout.hand_x = (layout.dial.left + layout.dial.right - layout.line) / 2;
    layout.hand_y = (layout.dial.top + layout.dial.bottom - layout.line) / 2;
    // Small dials have no pixel to spare between a dot and the dial's edge.
    layout.dot_inset = size >= 32 ? layout.line : 0;
    layout.scale = (layout.dial.right - layout.dial.left) / design_dial_width;
    return layout;
}

void add_frame(VectorDrawing& drawing, const ClockLayout& layout) {
    const Box& frame = layout.frame;
    const Box shadow{frame.left + layout.band, frame.top + layout.band, frame.right + layout.band,
                     frame.bottom + layout.band};
    drawing.shapes.push_back(rectangle(grey, shadow, layout.line));
    drawing.shapes.push_back(rectangle(black, frame, layout.line));
    const Box band = frame.inset(layout.line);
    drawing.shapes.push_back(rectangle(dark_red, band));
    drawing.shapes.push_back(lit_band(band, band.inset(layout.band)));
    drawing.shapes.push_back(rectangle(black, band.inset(layout.band)));
    drawing.shapes.push_back(rectangle(white, layout.dial));
}

void add_dots(VectorDrawing& drawing, const ClockLayout& layout) {
    const Box near_edge = layout.dial.inset(layout.dot_inset);
    const int line = layout.line;
    drawing.shapes.push_back(square(black, layout.hand_x, near_edge.top, line));
    drawing.shapes.push_back(square(black, layout.hand_x, near_edge.bottom - line, line));
    drawing.shapes.push_back(square(black, near_edge.left, layout.hand_y, line));
    drawing.shapes.push_back(square(black, near_edge.right - line, layout.hand_y, line));
}

// The hand towards half past seven, from a short tail up and to the right of the centre; lengths
// are in pixels along each axis. One pixel wide it is a staircase of pixels; wider, the squares
// merge into one smooth band.
void add_diagonal_hand(VectorDrawing& drawing, const ClockLayout& layout, int length, int tail) {
    const int x = layout.hand_x, y = layout.hand_y, line = layout.line;
    if (line == 1) {
        for (int step = -tail; step <= length; ++step) drawing.shapes.push_back(square(black, x - step, y + step, 1));
        return;
    }
    const auto at = [](int px, int py) { return Point{double(px), double(py)}; };
    const int from_x = x + tail, from_y = y - tail, to_x = x - length, to_y = y + length;
    drawing.shapes.push_back({black,
                              {at(from_x, from_y), at(from_x + line, from_y), at(from_x + line, from_y + line),
                               at(to_x + line, to_y + line), at(to_x, to_y + line), at(to_x, to_y)}});
}

void add_hands(VectorDrawing& drawing, const ClockLayout& layout) {
    const int x = layout.hand_x, y = layout.hand_y, line = layout.line;
    const Box near_edge = layout.dial.inset(layout.dot_inset);
    // Each hand stops a line short of the dot it points at, and the long one short of the dial's edge.
    const int up = std::min(layout.scaled(design_hand_up), y - near_edge.top - 2 * line);
    const int right = std::min(layout.scaled(design_hand_right), near_edge.right - 3 * line - x);
    const int diagonal = std::min(layout.scaled(design_hand_diagonal), x - layout.dial.left - line);
    drawing.shapes.push_back(rectangle(black, {x, y - up, x + line, y + line + layout.tail(design_tail_up)}));
    drawing.shapes.push_back(rectangle(black, {x - layout.tail(design_tail_right), y, x + line + right, y + line}));
    add_diagonal_hand(drawing, layout, diagonal, layout.tail(design_tail_diagonal));
}

}  // namespace

VectorDrawing draw_icon_clock(int size) {
    const ClockLayout layout = layout_for(size);
    VectorDrawing drawing{size, {}};
    add_frame(drawing, layout);
    add_dots(drawing, layout);
    add_hands(drawing, layout);
    return drawing;
}

}  // namespace velmora::artgen
