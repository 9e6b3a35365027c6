#include "utility/geometry_functions.h"

#include <cmath>
#include <numbers>

namespace utility {

namespace geometry_functions_local {

constexpr double tolerance = 1e-9;
constexpr double pi = std::numbers::pi;

double direction_angle(double ax, double ay, double bx, double by) {
    double d = (270.0 - std::atan2(ay - by, ax - bx) * 180.0 / pi) - 90.0;
    if (d >= 360.0) d -= 360.0;
    if (d < 0.0) d += 360.0;
    return d < tolerance ? 0.0 : d;
}

double direction_of(const vector_3d& p, const vector_3d& centre) {
    double a = std::atan2(p.y() - centre.y(), p.x() - centre.x()) * 180.0 / pi;
    return a < 0.0 ? a + 360.0 : a;
}

}  // namespace geometry_functions_local

double direction_angle_degrees(const vector_2d& a, const vector_2d& b) {
    return geometry_functions_local::direction_angle(a.x(), a.y(), b.x(), b.y());
}

double direction_angle_degrees(const vector_3d& a, const vector_3d& b) {
    return geometry_functions_local::direction_angle(a.x(), a.y(), b.x(), b.y());
}

bool intersect_lines(const vector_3d& p1, const vector_3d& p2, const vector_3d& p3, const vector_3d& p4,
                     vector_3d& intersection) {
    vector_3d d1 = p2 - p1, d2 = p4 - p3, d3 = p3 - p1;
    vector_3d c = cross(d1, d2);
    if (std::fabs(c.dot(d3)) > geometry_functions_local::tolerance) return false;
    if (length(c) < geometry_functions_local::tolerance) return false;
    double s = cross(d3, d2).dot(c) / c.dot(c);
    intersection = p1 + d1 * s;
    return true;
}

std::vector<vector_3d> arc_points(const vector_3d& start, const vector_3d& end, const vector_3d& centre,
                                  bool counter_clockwise, double step_degrees) {
    double r = std::hypot(start.x() - centre.x(), start.y() - centre.y());
    double a = geometry_functions_local::direction_of(start, centre);
    double e = geometry_functions_local::direction_of(end, centre);
    double sweep = std::fabs(std::fmod(e, 360.0) - std::fmod(a, 360.0));
    if (!counter_clockwise) sweep = 360.0 - sweep;
    double limit = sweep > 180.0 ? 360.0 - sweep : sweep;

    std::vector<vector_3d> points;
    for (double travelled = 0.0; travelled <= limit; travelled += std::fabs(step_degrees)) {
        double radians = a * geometry_functions_local::pi / 180.0;
        points.emplace_back(centre.x() + r * std::cos(radians), centre.y() + r * std::sin(radians), centre.z());
        if (std::fabs(a - e) < 1e-4 || step_degrees == 0.0) break;
        if (a >= 360.0)
            a -= 360.0;
        else if (a < 0.0)
            a += 360.0;
        a += step_degrees;
    }
    return points;
}

}  // namespace utility
