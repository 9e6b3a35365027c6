/*
 * Keeps coordinate parameters and picked points in step in both directions, using the pairs that a
 * derived cycle returns from picked_points.
 */
#include "probing/cnc_definition/roeders/point_cycle.h"

namespace probing::cnc_definition::roeders {

point_cycle::point_cycle(const CycleCategory& category, const cycle_identity& identity)
{
    apply_identity(*this, category, identity);
}

void point_cycle::on_parameters_updated()
{
    for (const picked_point& picked : picked_points())
        give_point(picked.xyz, *picked.point);
}

void point_cycle::on_parameter_input(int id, const std::wstring&)
{
    int first_id = 0;
    for (const picked_point& picked : picked_points()) {
        // Called for every point, with an index outside 0 to 2 for the others: id 4 gives 4 for
        // the first point and 1, its Y, for the second.
        give_coordinate(picked.xyz, *picked.point, id - first_id);
        first_id += 3;
    }
}

void point_cycle::on_geometry_updated(bool new_pick)
{
    const std::vector<picked_point> points = picked_points();
    if (points.empty())
        return;
    for (const picked_point& picked : points)
        take_point(picked.xyz, *picked.point);
    follow_pick(new_pick);
}

void point_cycle::follow_pick(bool) {}

}  // namespace probing::cnc_definition::roeders
