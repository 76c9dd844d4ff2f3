#pragma once

#include <vector>

#include "tools/artgen/colour.h"

namespace velmora::artgen {

// A point in pixel units of the picture, from its top-left corner; whole numbers fall on pixel edges.
struct Point {
    double x{};
    double y{};
};

// A filled shape of a vector drawing: a rectangle, whose corners may be rounded, or a polygon.
// The same shapes are written as SVG and rasterised, so that both show one drawing.
struct VectorShape {
    Rgb8 colour;
    std::vector<Point> polygon;  // empty: the rectangle below
    double left{}, top{}, right{}, bottom{};
    double corner_radius{};
};

// Shapes painted one over another, the first at the bottom, on a square of `size` pixels.
struct VectorDrawing {
    int size{};
    std::vector<VectorShape> shapes;
};

}  // namespace velmora::artgen
