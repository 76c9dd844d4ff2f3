#pragma once

#include <cmath>

namespace artgen {

// Axis-aligned ellipse in continuous pixel coordinates.
struct Ellipse {
    double centreX{};
    double centreY{};
    double radiusX{};
    double radiusY{};

    // 0 at the centre, 1 on the rim, above 1 outside.
    double normalisedDistance(double x, double y) const {
        const double dx = (x - centreX) / radiusX;
        const double dy = (y - centreY) / radiusY;
        return std::sqrt(dx * dx + dy * dy);
    }
    bool contains(double x, double y) const { return normalisedDistance(x, y) <= 1.0; }
    Ellipse shrunk(double by) const { return {centreX, centreY, radiusX - by, radiusY - by}; }
    Ellipse grown(double by) const { return shrunk(-by); }
};

// Distance from a point to the segment (ax, ay)-(bx, by).
inline double distanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax;
    const double dy = by - ay;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0.0 ? ((px - ax) * dx + (py - ay) * dy) / lengthSquared : 0.0;
    t = std::fmax(0.0, std::fmin(1.0, t));
    const double ex = px - (ax + t * dx);
    const double ey = py - (ay + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

// Smooth 0..1 ramp between edge0 and edge1 (Hermite), used for soft falloffs.
inline double smoothStep(double edge0, double edge1, double value) {
    const double t = std::fmax(0.0, std::fmin(1.0, (value - edge0) / (edge1 - edge0)));
    return t * t * (3.0 - 2.0 * t);
}

}  // namespace artgen
