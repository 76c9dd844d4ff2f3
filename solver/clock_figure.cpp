#include "solver/clock_figure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora::solver {

namespace {

using runtime::Ink;
using runtime::Point;

// The face's parts as fractions of its radius. The hands and the sector stop short of the hour
// marks, so that each can be told apart where it ends; the arrows of a narrow angle stand between
// the minute hand's tip and the marks, where the sector shows whole.
constexpr double hour_hand_length = 0.45;
constexpr double minute_hand_length = 0.68;
constexpr double sector_radius = 0.86;
constexpr double mark_inner = 0.89;
constexpr double mark_outer = 0.985;
constexpr double rim_width = 0.03;
constexpr double mark_width = 0.038;
constexpr double hour_hand_width = 0.076;
constexpr double minute_hand_width = 0.045;
// Each hand has a thin edge of the face's colour, so that it stands out over the shaded sector.
constexpr double edge_width = 0.045;
constexpr double hub_radius = 0.06;

// The arrows that mark an angle of this many degrees or fewer.
constexpr double narrow_angle = 10;
constexpr double arrow_radius = 0.81;
constexpr double arrow_width = 0.022;
constexpr double arrow_length = 12;    // degrees along the circle
constexpr double arrow_gap = 1;        // degrees left between a tip and the hand it points at
constexpr double barb_length = 3.5;    // degrees back from the tip
constexpr double barb_spread = 0.022;  // across the circle, either way

constexpr Point centre{0, 0};

Point toward(double degrees, double length) {
    const double radians = degrees * std::numbers::pi / 180;
    return {length * std::sin(radians), -length * std::cos(radians)};
}

// An arrow along the circle that ends just short of the direction `tip`, coming from the side
// `from_side` (-1 from counter-clockwise, +1 from clockwise).
void add_arrow(runtime::Figure& figure, double tip, int from_side) {
    const double end = tip + from_side * arrow_gap;
    const double start = end + from_side * arrow_length;
    figure.shapes.emplace_back(
        runtime::Arc{centre, arrow_radius, std::min(start, end), arrow_length, arrow_width, Ink::line});
    const double back = end + from_side * barb_length;
    for (const double across : {-barb_spread, barb_spread})
        figure.shapes.emplace_back(
            runtime::Line{toward(end, arrow_radius), toward(back, arrow_radius + across), arrow_width, Ink::line});
}

}  // namespace

runtime::Figure clock_figure(const Working& working, const runtime::Text& angle) {
    // The smaller angle runs from the one hand the short way round to the other.
    const double clockwise = std::fmod(working.minute_hand - working.hour_hand + 360, 360);
    const double from = clockwise <= 180 ? working.hour_hand : working.minute_hand;
    const double span = clockwise <= 180 ? clockwise : 360 - clockwise;
    const auto hand = [](double degrees, double length, double width, Ink ink) {
        return runtime::Line{centre, toward(degrees, length), width, ink};
    };
    runtime::Figure figure{.reach = 1, .shapes = {}, .description = angle};
    figure.shapes = {
        runtime::Sector{centre, sector_radius, from, span, Ink::shade},
        runtime::Circle{centre, 1 - rim_width / 2, rim_width, Ink::line},
        runtime::Ticks{centre, mark_inner, mark_outer, 12, mark_width, Ink::line},
    };
    if (span > 0 && span <= narrow_angle) {
        add_arrow(figure, from, -1);
        add_arrow(figure, from + span, +1);
    }
    figure.shapes.insert(figure.shapes.end(),
                         {
                             // Both edges go under both hands, so that hands that lie over each other are both drawn
                             // whole; the hour hand lies over the minute hand.
                             hand(working.minute_hand, minute_hand_length, minute_hand_width + edge_width, Ink::face),
                             hand(working.hour_hand, hour_hand_length, hour_hand_width + edge_width, Ink::face),
                             hand(working.minute_hand, minute_hand_length, minute_hand_width, Ink::line),
                             hand(working.hour_hand, hour_hand_length, hour_hand_width, Ink::line),
                             runtime::Disc{centre, hub_radius, Ink::line},
                             // Written outside the rim, across from the middle of the sector.
                             runtime::Caption{toward(from + span / 2, 1), from + span / 2, angle, Ink::line},
                         });
    return figure;
}

}  // namespace velmora::solver
