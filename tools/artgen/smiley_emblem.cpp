/*
 * Paints the emblem as antialiased layers, back to front: the rim ellipse, a shrunk face with a
 * diagonal gradient, a fading gloss, two eyes and the grin. Every layer is clipped to the emblem's
 * rectangle and blends over what lies beneath, so the order of the calls decides what shows. Each
 * shape is a predicate on design coordinates, so any canvas density draws the same face.
 */
#include "tools/artgen/smiley_emblem.h"

#include <cmath>

#include "tools/artgen/shape_painting.h"
#include "tools/artgen/shapes.h"

namespace velmora::artgen {
namespace {

// Columns 13..46 and rows 30..62: 34 x 33 pixels.
constexpr Ellipse head{30.0, 46.5, 17.0, 16.5};
constexpr PixelRect head_area = smiley_emblem_area;
constexpr double rim_width = 1.2;

constexpr Rgb rim_colour = hex_colour(0xD9820E);
constexpr Rgb pale_yellow = hex_colour(0xFEF494);
constexpr Rgb yellow = hex_colour(0xFEC71A);
constexpr Rgb orange = hex_colour(0xFBA518);
constexpr Rgb outline_colour = hex_colour(0x6B3E0C);
constexpr Rgb eye_white = hex_colour(0xF6F6F6);
constexpr Rgb iris_colour = hex_colour(0x175872);
constexpr Rgb pupil_colour = hex_colour(0x000000);
constexpr Rgb mouth_colour = hex_colour(0x8A2A12);
constexpr Rgb tooth_colour = hex_colour(0xFFFFFF);
constexpr Rgb tooth_gap_colour = hex_colour(0xB8B8B8);

// Pale at the upper left, deepening through yellow to orange at the lower right.
Paint head_shade(double x, double y) {
    // The diagonal averages the point's share across and down the area: 0 at the top-left corner,
    // 1 at the bottom-right; below 0.45 it runs from pale yellow to yellow, above it from yellow
    // to orange, so 0.45 gives pure yellow.
    const double diagonal =
        ((x - head_area.left) / (head_area.width()) + (y - head_area.top) / (head_area.height())) / 2.0;
    const double split = 0.45;
    const Rgb colour = diagonal < split ? mix(pale_yellow, yellow, diagonal / split)
                                        : mix(yellow, orange, (diagonal - split) / (1.0 - split));
    return {colour, 1.0};
}

constexpr Ellipse gloss{head.centre_x - 5.5, head.centre_y - 10.5, 6.5, 3.5};

Paint gloss_shade(double, double y) {
    // Opacity fades from 0.55 at the gloss's top edge through 0.275 at its centre to 0 at its
    // bottom edge, as the smooth step runs over the gloss's height.
    return {hex_colour(0xFFFFFF), 0.55 * (1.0 - smooth_step(-1.0, 1.0, (y - gloss.centre_y) / gloss.radius_y))};
}

template <class Inside>
void paint_in(Canvas& canvas, const Inside& inside, const Rgb& colour) {
    // Clipping to the head's rectangle keeps every feature inside the emblem's area.
    paint_shape(canvas, head_area, inside, solid(colour));
}

void draw_eye(Canvas& canvas, double centre_x) {
    const Ellipse eye{centre_x, head.centre_y - 5.5, 4.3, 5.1};
    const Ellipse iris{centre_x, eye.centre_y + 0.8, 2.7, 2.7};
    const Ellipse pupil{centre_x, iris.centre_y, 1.4, 1.4};
    const Ellipse sparkle{centre_x + 0.9, iris.centre_y - 0.9, 0.6, 0.6};
    // The grown eye goes down first, so the white covers all of it but a ring 0.8 wide, which
    // stays as the outline; iris, pupil and sparkle then land on top in that order.
    paint_in(canvas, [&](double x, double y) { return eye.grown(0.8).contains(x, y); }, outline_colour);
    paint_in(canvas, [&](double x, double y) { return eye.contains(x, y); }, eye_white);
    paint_in(canvas, [&](double x, double y) { return iris.contains(x, y); }, iris_colour);
    paint_in(canvas, [&](double x, double y) { return pupil.contains(x, y); }, pupil_colour);
    paint_in(canvas, [&](double x, double y) { return sparkle.contains(x, y); }, eye_white);
}

// The grin: under a gently curved upper lip, above the lower half of an ellipse.
constexpr double mouth_half_width = 11.5;
constexpr Ellipse mouth_bowl{head.centre_x, head.centre_y + 4.0, mouth_half_width, 9.0};
constexpr double teeth_depth = 3.6;
constexpr double tooth_width = 3.6;

double upper_lip(double x) {
    const double across = (x - head.centre_x) / mouth_half_width;
    // The lip lies 5 below the head's centre in the middle and rises by 3 toward the corners: 51.5
    // at x = 30, and 48.5 at x = 18.5 and x = 41.5.
    return head.centre_y + 5.0 - 3.0 * across * across;
}

bool inside_mouth(double x, double y, double grow) {
    // Growing widens the bowl and lifts the lip by the same amount, so the grown mouth painted
    // first leaves an outline band all round.
    return mouth_bowl.grown(grow).contains(x, y) && y >= upper_lip(x) - grow;
}

bool inside_teeth(double x, double y) { return inside_mouth(x, y, 0.0) && y <= upper_lip(x) + teeth_depth; }

bool on_tooth_gap(double x, double y) {
    const double from_centre = (x - head.centre_x) / tooth_width;
    // Gaps sit every 3.6 from the centre line and are 0.6 wide: x = 33.6 gives from_centre 1 and
    // falls in a gap, while x = 31.8 gives 0.5, 1.8 away, and does not.
    return inside_teeth(x, y) && std::fabs(from_centre - std::round(from_centre)) * tooth_width < 0.3;
}

void draw_grin(Canvas& canvas) {
    paint_in(canvas, [](double x, double y) { return inside_mouth(x, y, 0.9); }, outline_colour);
    paint_in(canvas, [](double x, double y) { return inside_mouth(x, y, 0.0); }, mouth_colour);
    paint_in(canvas, inside_teeth, tooth_colour);
    paint_in(canvas, on_tooth_gap, tooth_gap_colour);
}

}  // namespace

void draw_smiley_emblem(Canvas& canvas) {
    paint_in(canvas, [](double x, double y) { return head.contains(x, y); }, rim_colour);
    const Ellipse face = head.shrunk(rim_width);
    paint_shape(canvas, head_area, [&](double x, double y) { return face.contains(x, y); }, head_shade);
    paint_shape(canvas, head_area, [](double x, double y) { return gloss.contains(x, y); }, gloss_shade);
    draw_eye(canvas, head.centre_x - 6.2);
    draw_eye(canvas, head.centre_x + 6.2);
    draw_grin(canvas);
}

}  // namespace velmora::artgen
