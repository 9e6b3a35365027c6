// Angles and the turning of position, axis, direction and corner parameters with a
// rotated feature. The rotations assign through parameter::set_value (a refused value is
// skipped) and run no cycle hook; each returns false, changing nothing, for an empty pointer.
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
// Turns the point (x, y) counter-clockwise about the origin.
bool rotate_xy_parameters(const parameter_ptr& x, const parameter_ptr& y, double degrees);

// The following work in quarter turns: one counter-clockwise turn for each 90 while the
// angle is above 45, then one clockwise turn for each 90 while it is below -45; each turn
// reads the current value again.

// How many quarter turns, either way, those rotations take for the angle.
int quarter_turn_count(double degrees);
// X and Y swap places; other axis values stay.
bool rotate_axis_parameter(const parameter_ptr& axis, double degrees);
// Counter-clockwise: X becomes Y, Y becomes X reversed; clockwise: X becomes Y reversed,
// Y becomes X. Other axis values change neither parameter.
bool rotate_axis_direction_parameters(const parameter_ptr& axis, const parameter_ptr& direction, double degrees);
// Corners 1 to 4 step forward counter-clockwise and back clockwise; other values stay.
bool rotate_corner_parameter(const parameter_ptr& corner, double degrees);

}  // namespace probing::cycle
