// Angles, directions and the exchange of two parameter values; the exchange assigns through
// parameter::set_value (a refused value is skipped) and returns false, changing nothing, for an
// empty pointer.
#pragma once

#include "probing/cycle/parameter.h"
#include "utility/vector_3d.h"

namespace utility {

// (cos a, sin a, 0) for an angle in radians.
vector_3d direction_at_angle(double radians);

}  // namespace utility

namespace probing {

// Degrees into (-180, 180].
double normalize_angle(double degrees);
// The signed turn in degrees from `from` to `to` the shorter way, for angles within one
// turn of each other; in [-180, 180].
double angle_difference(double from, double to);

}  // namespace probing

namespace probing::cycle {

// The unit vector of an axis choice (1 X, 2 Y, anything else Z), reversed for direction -1.
utility::vector_3d axis_direction_vector(int axis, int direction);

bool swap_parameter_values(const parameter_ptr& a, const parameter_ptr& b);

}  // namespace probing::cycle
