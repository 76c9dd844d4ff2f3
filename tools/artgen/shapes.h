/*
 * Geometry for the shape painters: an ellipse that answers whether a design point lies inside it,
 * plus distance and ramp helpers for soft edges, all in continuous design coordinates.
 */
#pragma once

#include <cmath>

namespace velmora::artgen {

// Axis-aligned ellipse in continuous pixel coordinates.
struct Ellipse {
    double centre_x{};
    double centre_y{};
    double radius_x{};
    double radius_y{};

    // 0 at the centre, 1 on the rim, above 1 outside.
    double normalised_distance(double x, double y) const {
        // Dividing each axis by its radius turns the ellipse into a unit circle; with radii 17 and
        // 16.5 about (30, 46.5), the point (47, 46.5) gives 1, on the rim.
        const double dx = (x - centre_x) / radius_x;
        const double dy = (y - centre_y) / radius_y;
        return std::sqrt(dx * dx + dy * dy);
    }
    bool contains(double x, double y) const { return normalised_distance(x, y) <= 1.0; }
    // Both radii change by the same amount, so the band between an ellipse and its shrunk copy is
    // equally wide across and down.
    Ellipse shrunk(double by) const { return {centre_x, centre_y, radius_x - by, radius_y - by}; }
    Ellipse grown(double by) const { return shrunk(-by); }
};

inline double distance_to_segment(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax;
    const double dy = by - ay;
    const double length_squared = dx * dx + dy * dy;
    double t = length_squared > 0.0 ? ((px - ax) * dx + (py - ay) * dy) / length_squared : 0.0;
    t = std::fmax(0.0, std::fmin(1.0, t));
    const double ex = px - (ax + t * dx);
    const double ey = py - (ay + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

// Smooth 0..1 ramp between edge0 and edge1 (Hermite), used for soft falloffs.
inline double smooth_step(double edge0, double edge1, double value) {
    const double t = std::fmax(0.0, std::fmin(1.0, (value - edge0) / (edge1 - edge0)));
    return t * t * (3.0 - 2.0 * t);
}

}  // namespace velmora::artgen
