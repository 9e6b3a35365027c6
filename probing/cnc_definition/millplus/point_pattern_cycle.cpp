#include "probing/cnc_definition/millplus/point_pattern_cycle.h"

namespace probing::millplus_detail {

void point_pattern_cycle::on_parameters_updated()
{
    const std::vector<geometry::point*> points = picked_points();
    if (!points.empty())
        move_points(points, point_rows());
}

void point_pattern_cycle::on_parameter_input(int id, const std::wstring&)
{
    const std::vector<geometry::point*> points = picked_points();
    if (!points.empty())
        move_point_coordinate(points, point_rows(), id);
}

void point_pattern_cycle::on_geometry_updated(bool)
{
    const std::vector<geometry::point*> points = picked_points();
    if (!points.empty())
        take_points(point_rows(), points);
}

void point_pattern_cycle::shift_pattern(const cycle::parameter_ptr& clearance_height) const
{
    for (const point_parameters& point : point_rows())
        apply_origin_shift(*this, {{point.x, 0}, {point.y, 1}, {point.z, 2}});
    apply_origin_shift(*this, {{clearance_height, 2}});
}

}  // namespace probing::millplus_detail
