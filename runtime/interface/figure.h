#pragma once

#include <variant>
#include <vector>

#include "runtime/interface/text.h"

namespace velmora::runtime {

// A drawing handed to the runtime as data, which it draws as vectors at the screen's density and
// never mirrors. Its units are its own: the origin at its centre, x to the right and y downwards;
// the runtime draws `reach` units from the origin at the size it is asked for, and the figure takes
// the room of what it draws, its captions included. Directions are degrees clockwise from straight
// up, as on a clock face.
// Each part is drawn in an ink that names its role, and the runtime gives each role a colour of
// the desktop's palette, held to the contrast that text and graphics need against the face.
enum class Ink {
    face,   // the ground the figure stands on
    line,   // lines, marks and captions
    shade,  // a shaded area, which lines cross
};

struct Point {
    double x = 0;
    double y = 0;
};

// A ring of the given line width.
struct Circle {
    Point centre;
    double radius;
    double width;
    Ink ink = Ink::line;
};

// A filled round.
struct Disc {
    Point centre;
    double radius;
    Ink ink = Ink::line;
};

// `count` marks spaced evenly around the centre, the first straight up, each from `inner` to
// `outer` from the centre.
struct Ticks {
    Point centre;
    double inner;
    double outer;
    int count;
    double width;
    Ink ink = Ink::line;
};

// A straight line with round ends.
struct Line {
    Point from;
    Point to;
    double width;
    Ink ink = Ink::line;
};

// A stroke along a round, from the direction `from`, clockwise through `span` degrees.
struct Arc {
    Point centre;
    double radius;
    double from;
    double span;
    double width;
    Ink ink = Ink::line;
};

// A filled sector of a round: from the direction `from`, clockwise through `span` degrees.
struct Sector {
    Point centre;
    double radius;
    double from;
    double span;
    Ink ink = Ink::shade;
};

// A text at the size of the text beside the figure, set just beyond `at` in the given direction, so
// that it never touches what ends at that point, however long it is.
struct Caption {
    Point at;
    double direction;
    Text text;
    Ink ink = Ink::line;
};

using Shape = std::variant<Circle, Disc, Ticks, Line, Arc, Sector, Caption>;

struct Figure {
    double reach = 1;
    // Drawn in order, each over those before it.
    std::vector<Shape> shapes;
    // What a screen reader calls the figure.
    Text description;
};

}  // namespace velmora::runtime
