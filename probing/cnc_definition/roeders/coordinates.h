// Three coordinate parameters of a Roeders cycle and the geometry point they follow.
#pragma once

#include "probing/cycle/parameter.h"
#include "utility/vector_3d.h"

#include <array>
#include <tuple>

namespace probing::geometry {
class circle;
class point;
}  // namespace probing::geometry

namespace probing::cnc_definition::roeders {

// X, Y and Z of one point.
using coordinates = std::array<cycle::parameter_ptr, 3>;

// X, Y and Z of the point 1, 2 or 3 ("Param_X1" ...), from the parameter catalogue.
std::tuple<cycle::parameter_ptr, cycle::parameter_ptr, cycle::parameter_ptr> make_point_parameters(int index);

utility::vector_3d position(const coordinates& xyz);
// The point's x, y and z into the parameters (each only when the parameter allows it).
void take_point(const coordinates& xyz, const geometry::point& point);
// The parameters into the point.
void give_point(const coordinates& xyz, geometry::point& point);
// One coordinate (0 x, 1 y, 2 z) into the point.
void give_coordinate(const coordinates& xyz, geometry::point& point, int axis);
// The circle follows its centre and nominal diameter: x, y, the relative diameter, then z.
void give_circle(const coordinates& center, const cycle::parameter_ptr& diameter, geometry::circle& circle);
// The start point of a touch along the axis, offset by s: X and Y towards the traverse
// direction, Z against it.
utility::vector_3d surface_start(const utility::vector_3d& touch, int axis, bool positive, double s);

}  // namespace probing::cnc_definition::roeders
