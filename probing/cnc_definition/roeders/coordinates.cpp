/*
 * Moves values between a cycle's coordinate parameters and the geometry it measures. take_point
 * copies geometry into parameters; give_point and give_circle go the other way, both through
 * give_coordinate. position and surface_start work on plain vectors and change neither side.
 */
#include "probing/cnc_definition/roeders/coordinates.h"

#include "probing/cnc_definition/roeders.h"
#include "probing/geometry/circle.h"

namespace probing::cnc_definition::roeders {

std::tuple<cycle::parameter_ptr, cycle::parameter_ptr, cycle::parameter_ptr> make_point_parameters(int index)
{
    switch (index) {
    case 2: return {make_parameter_x2(L""), make_parameter_y2(L""), make_parameter_z2(L"")};
    case 3: return {make_parameter_x3(L""), make_parameter_y3(L""), make_parameter_z3(L"")};
    // Any index other than 2 or 3 yields the parameters of point 1.
    default: return {make_parameter_x1(L""), make_parameter_y1(L""), make_parameter_z1(L"")};
    }
}

utility::vector_3d position(const coordinates& xyz)
{
    return {xyz[0]->value.to_double(), xyz[1]->value.to_double(), xyz[2]->value.to_double()};
}

void take_point(const coordinates& xyz, const geometry::point& point)
{
    xyz[0]->set_value(point.x());
    xyz[1]->set_value(point.y());
    xyz[2]->set_value(point.z());
}

void give_point(const coordinates& xyz, geometry::point& point)
{
    for (int axis = 0; axis < 3; ++axis)
        give_coordinate(xyz, point, axis);
}

void give_coordinate(const coordinates& xyz, geometry::point& point, int axis)
{
    switch (axis) {
    case 0: point.set_x(xyz[0]->value); break;
    case 1: point.set_y(xyz[1]->value); break;
    case 2: point.set_z(xyz[2]->value); break;
    // An axis outside 0 to 2 leaves the point unchanged.
    default: break;
    }
}

void give_circle(const coordinates& center, const cycle::parameter_ptr& diameter, geometry::circle& circle)
{
    give_coordinate(center, circle.center, 0);
    give_coordinate(center, circle.center, 1);
    circle.set_diameter(diameter->value);
    give_coordinate(center, circle.center, 2);
}

utility::vector_3d surface_start(const utility::vector_3d& touch, int axis, bool positive, double s)
{
    utility::vector_3d start = touch;
    // The comparison flips the sign for Z. With s = 7, a positive X traverse moves the start from
    // x 10 to 17, and a positive Z traverse moves it from z -5 to -12.
    start[axis] += (positive != (axis == 2)) ? s : -s;
    return start;
}

}  // namespace probing::cnc_definition::roeders
