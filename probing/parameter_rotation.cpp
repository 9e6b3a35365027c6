/*
 * Small helpers without shared state that bring angles into one turn, build unit vectors for
 * directions and axes, and swap two parameter values.
 */
#include "probing/parameter_rotation.h"

#include "probing/angle_units.h"
#include "utility/vector_2d.h"

#include <cmath>

namespace utility {

vector_3d direction_at_angle(double radians) {
    const vector_2d direction = vector_2d(1.0, 0.0).rotated(radians);
    return vector_3d(direction.x(), direction.y(), 0.0);
}

}  // namespace utility

namespace probing {

double normalize_angle(double degrees) {
    while (degrees <= -180.0)
        degrees += 360.0;
    // The bounds differ on purpose of the half-open range: -180 becomes 180, and 180 stays.
    while (degrees > 180.0)
        degrees -= 360.0;
    return degrees;
}

double angle_difference(double from, double to) {
    if (std::fabs(to - from) <= 180.0)
        return to - from;
    // From 170 to -170 the plain difference is -340, so a turn is added and the result is 20; the
    // opposite case below gives -20.
    if (from > to)
        return to + 360.0 - from;
    return (to - 360.0) - from;
}

}  // namespace probing

namespace probing::cycle {

utility::vector_3d axis_direction_vector(int axis, int direction) {
    const utility::vector_3d unit = axis == 1   ? utility::vector_3d(1.0, 0.0, 0.0)
                                    : axis == 2 ? utility::vector_3d(0.0, 1.0, 0.0)
                                                : utility::vector_3d(0.0, 0.0, 1.0);
    return unit * (direction == -1 ? -1.0 : 1.0);
}

bool swap_parameter_values(const parameter_ptr& a, const parameter_ptr& b) {
    if (!a || !b)
        return false;
    // Copied first, because the next line overwrites the value of `a`.
    const utility::variant a_value = a->value;
    a->set_value(b->value);
    b->set_value(a_value);
    return true;
}

}  // namespace probing::cycle
