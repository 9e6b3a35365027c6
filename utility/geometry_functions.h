// Point and line routines in the XY plane and in space.
#pragma once

#include "utility/vector_2d.h"
#include "utility/vector_3d.h"

#include <vector>

namespace utility {

// Direction in degrees [0, 360) of point a seen from point b (x and y only), measured so that
// a to the left of b (negative x) is 0 and a up-left of b is 135; results below 1e-9 give 0.
double direction_angle_degrees(const vector_2d& a, const vector_2d& b);
double direction_angle_degrees(const vector_3d& a, const vector_3d& b);

// Intersection of the line p1-p2 with the line p3-p4; false for skew or parallel lines
// (the out point is then left alone).
bool intersect_lines(const vector_3d& p1, const vector_3d& p2, const vector_3d& p3, const vector_3d& p4,
                     vector_3d& intersection);

// Points of an arc in the XY plane at the height of the centre, from start towards end,
// `step_degrees` apart (its sign sets the direction of travel). A zero step gives the start point.
std::vector<vector_3d> arc_points(const vector_3d& start, const vector_3d& end, const vector_3d& centre,
                                  bool counter_clockwise, double step_degrees);

}  // namespace utility
