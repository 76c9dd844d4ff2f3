/*
 * Builds the SVG text by hand. A header gives width, height and viewBox all equal to the drawing's
 * size, so one user unit is one pixel. One element then follows per shape, in drawing order, so
 * later shapes are painted over earlier ones.
 */
#include "tools/artgen/svg_writer.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace velmora::artgen {
namespace {

// The shortest plain decimal, whatever the locale: "12", "12.5".
std::string number(double value) {
    std::array<char, 32> text{};
    // std::to_chars with no precision writes the shortest text that reads back as the same double,
    // and it does not depend on the locale.
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return {text.data(), end};
}

std::string attribute(const char* name, double value) { return std::string(" ") + name + "=\"" + number(value) + '"'; }

std::string fill(Rgb8 colour) {
    std::array<char, 8> hex{};
    std::snprintf(hex.data(), hex.size(), "%02x%02x%02x", colour.r, colour.g, colour.b);
    return std::string(" fill=\"#") + hex.data() + '"';
}

std::string element(const VectorShape& shape) {
    // A shape with polygon points becomes a polygon and its rectangle fields are ignored.
    // Otherwise it is a rect whose size is right minus left, so its edges are continuous
    // coordinates, not inclusive pixel columns.
    if (!shape.polygon.empty()) {
        std::string points;
        for (const Point& point : shape.polygon)
            points += (points.empty() ? "" : " ") + number(point.x) + ',' + number(point.y);
        return "  <polygon points=\"" + points + '"' + fill(shape.colour) + "/>\n";
    }
    std::string rect = "  <rect" + attribute("x", shape.left) + attribute("y", shape.top) +
                       attribute("width", shape.right - shape.left) + attribute("height", shape.bottom - shape.top);
    // An rx attribute is written only for a positive radius, so square corners add nothing.
    if (shape.corner_radius > 0) rect += attribute("rx", shape.corner_radius);
    return rect + fill(shape.colour) + "/>\n";
}

}  // namespace

std::string encode_svg(const VectorDrawing& drawing) {
    const std::string size = number(drawing.size);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      size + "\" height=\"" + size + "\" viewBox=\"0 0 " + size + ' ' + size + "\">\n";
    for (const VectorShape& shape : drawing.shapes) svg += element(shape);
    return svg + "</svg>\n";
}

}  // namespace velmora::artgen
