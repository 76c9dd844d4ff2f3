#include "smiley_emblem.h"

#include "shape_painting.h"
#include "shapes.h"

#include <cmath>

namespace artgen {
namespace {

// Columns 13..46 and rows 30..62: 34 x 33 pixels.
constexpr Ellipse head{30.0, 46.5, 17.0, 16.5};
constexpr PixelRect headArea{13, 30, 46, 62};
constexpr double rimWidth = 1.2;

constexpr Rgb rimColour = hexColour(0xD9820E);
constexpr Rgb paleYellow = hexColour(0xFEF494);
constexpr Rgb yellow = hexColour(0xFEC71A);
constexpr Rgb orange = hexColour(0xFBA518);
constexpr Rgb outlineColour = hexColour(0x6B3E0C);
constexpr Rgb eyeWhite = hexColour(0xF6F6F6);
constexpr Rgb irisColour = hexColour(0x175872);
constexpr Rgb pupilColour = hexColour(0x000000);
constexpr Rgb mouthColour = hexColour(0x8A2A12);
constexpr Rgb toothColour = hexColour(0xFFFFFF);
constexpr Rgb toothGapColour = hexColour(0xB8B8B8);

// Pale at the upper left, deepening through yellow to orange at the lower right.
Paint headShade(double x, double y) {
    const double diagonal = ((x - headArea.left) / (headArea.width()) + (y - headArea.top) / (headArea.height())) / 2.0;
    const double split = 0.45;
    const Rgb colour = diagonal < split ? mix(paleYellow, yellow, diagonal / split)
                                        : mix(yellow, orange, (diagonal - split) / (1.0 - split));
    return {colour, 1.0};
}

constexpr Ellipse gloss{head.centreX - 5.5, head.centreY - 10.5, 6.5, 3.5};

Paint glossShade(double, double y) {
    return {hexColour(0xFFFFFF), 0.55 * (1.0 - smoothStep(-1.0, 1.0, (y - gloss.centreY) / gloss.radiusY))};
}

template <class Inside>
void paintIn(Canvas& canvas, const Inside& inside, Rgb colour) {
    paintShape(canvas, headArea, inside, solid(colour));
}

void drawEye(Canvas& canvas, double centreX) {
    const Ellipse eye{centreX, head.centreY - 5.5, 4.3, 5.1};
    const Ellipse iris{centreX, eye.centreY + 0.8, 2.7, 2.7};
    const Ellipse pupil{centreX, iris.centreY, 1.4, 1.4};
    const Ellipse sparkle{centreX + 0.9, iris.centreY - 0.9, 0.6, 0.6};
    paintIn(canvas, [&](double x, double y) { return eye.grown(0.8).contains(x, y); }, outlineColour);
    paintIn(canvas, [&](double x, double y) { return eye.contains(x, y); }, eyeWhite);
    paintIn(canvas, [&](double x, double y) { return iris.contains(x, y); }, irisColour);
    paintIn(canvas, [&](double x, double y) { return pupil.contains(x, y); }, pupilColour);
    paintIn(canvas, [&](double x, double y) { return sparkle.contains(x, y); }, eyeWhite);
}

// The grin: under a gently curved upper lip, above the lower half of an ellipse.
constexpr double mouthHalfWidth = 11.5;
constexpr Ellipse mouthBowl{head.centreX, head.centreY + 4.0, mouthHalfWidth, 9.0};
constexpr double teethDepth = 3.6;
constexpr double toothWidth = 3.6;

double upperLip(double x) {
    const double across = (x - head.centreX) / mouthHalfWidth;
    return head.centreY + 5.0 - 3.0 * across * across;
}

bool insideMouth(double x, double y, double grow) {
    return mouthBowl.grown(grow).contains(x, y) && y >= upperLip(x) - grow;
}

bool insideTeeth(double x, double y) { return insideMouth(x, y, 0.0) && y <= upperLip(x) + teethDepth; }

bool onToothGap(double x, double y) {
    const double fromCentre = (x - head.centreX) / toothWidth;
    return insideTeeth(x, y) && std::fabs(fromCentre - std::round(fromCentre)) * toothWidth < 0.3;
}

void drawGrin(Canvas& canvas) {
    paintIn(canvas, [](double x, double y) { return insideMouth(x, y, 0.9); }, outlineColour);
    paintIn(canvas, [](double x, double y) { return insideMouth(x, y, 0.0); }, mouthColour);
    paintIn(canvas, insideTeeth, toothColour);
    paintIn(canvas, onToothGap, toothGapColour);
}

}  // namespace

void drawSmileyEmblem(Canvas& canvas) {
    paintIn(canvas, [](double x, double y) { return head.contains(x, y); }, rimColour);
    const Ellipse face = head.shrunk(rimWidth);
    paintShape(canvas, headArea, [&](double x, double y) { return face.contains(x, y); }, headShade);
    paintShape(canvas, headArea, [](double x, double y) { return gloss.contains(x, y); }, glossShade);
    drawEye(canvas, head.centreX - 6.2);
    drawEye(canvas, head.centreX + 6.2);
    drawGrin(canvas);
}

}  // namespace artgen
