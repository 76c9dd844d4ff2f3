#include "solver/clock_figure.h"

#include <cmath>
#include <numbers>

namespace velmora::solver {

namespace {

using runtime::Ink;
using runtime::Point;

// The face's parts as fractions of its radius. The hands and the sector stop short of the hour
// marks, so that each can be told apart where it ends.
constexpr double hour_hand_length = 0.48;
constexpr double minute_hand_length = 0.72;
constexpr double sector_radius = 0.84;
constexpr double mark_inner = 0.88;
constexpr double mark_outer = 0.985;
constexpr double rim_width = 0.03;
constexpr double mark_width = 0.038;
constexpr double hour_hand_width = 0.076;
constexpr double minute_hand_width = 0.045;
// Each hand has a thin edge of the face's colour, so that it stands out over the shaded sector.
constexpr double edge_width = 0.045;
constexpr double hub_radius = 0.06;

constexpr Point centre{0, 0};

Point toward(double degrees, double length) {
    const double radians = degrees * std::numbers::pi / 180;
    return {length * std::sin(radians), -length * std::cos(radians)};
}

}  // namespace

runtime::Figure clock_figure(const Working& working, const runtime::Text& angle, const runtime::Text& widest_angle) {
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
        // The hour hand lies over the minute hand, so that the shorter one stays whole where they cross.
        hand(working.minute_hand, minute_hand_length, minute_hand_width + edge_width, Ink::face),
        hand(working.minute_hand, minute_hand_length, minute_hand_width, Ink::line),
        hand(working.hour_hand, hour_hand_length, hour_hand_width + edge_width, Ink::face),
        hand(working.hour_hand, hour_hand_length, hour_hand_width, Ink::line),
        runtime::Disc{centre, hub_radius, Ink::line},
        // Written outside the rim, across from the middle of the sector.
        runtime::Caption{toward(from + span / 2, 1), from + span / 2, angle, widest_angle, Ink::line},
    };
    return figure;
}

}  // namespace velmora::solver
