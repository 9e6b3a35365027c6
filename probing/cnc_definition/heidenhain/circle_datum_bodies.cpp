/*
 * Gives the bore and boss datum cycles their common behaviour by running the circle code of the
 * measuring cycles on other parameter ids and adding a touch on the top surface. The build step
 * has to come first: it fills the cycle's list and returns the bound members that the other
 * functions take. From then on picks, updates and single inputs keep the parameters and the drawn
 * circle in step. For output, the circle is touched first and the top point after it, and the
 * shift is applied to both.
 */
#include "probing/cnc_definition/heidenhain/circle_datum_bodies.h"

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/datum_bodies.h"
#include "probing/cnc_definition/heidenhain/edge_bodies.h"
#include "probing/cnc_definition/heidenhain/measuring_shared_bodies.h"
#include "probing/geometry/circle.h"
#include "probing/probe_cycle.h"

namespace probing::heidenhain_detail {

circle_datum_members build_circle_datum_cycle(probe_cycle& cycle, std::uint64_t count)
{
    using cnc_definition::heidenhain;
    cycle.uses_plane = true;
    cycle.output_after_coordinates = true;
    const std::vector<list_entry> own = {
        {321, &heidenhain::make_parameter_q321, L"generic_center_x_text"},
        {322, &heidenhain::make_parameter_q322, L"generic_center_y_text"},
        {262, &heidenhain::make_parameter_q262, L"generic_diameter_text"},
        {325, &heidenhain::make_parameter_q325, L"generic_starting_angle_text"},
        {247, &heidenhain::make_parameter_q247, L"generic_incremental_angle_text"},
        {261, &heidenhain::make_parameter_q261, L"generic_measuring_height_text"},
        {320, &heidenhain::make_parameter_q320, L"generic_safety_distance_text"},
        {260, &heidenhain::make_parameter_q260, L"generic_clearance_height_text"},
        {301, &heidenhain::make_parameter_q301, L"generic_do_retract_text"}};
    // Q423 and Q365 stand at the end, so a small count cuts them first. Their members are then
    // empty, and the touches fall back to 4 points and circular travel.
    append_cut_list(cycle, count,
                    joined(joined(own, datum_output_entries()),
                           {{423, &heidenhain::make_parameter_q423, L"generic_measurement_points_text"},
                            {365, &heidenhain::make_parameter_q365, L"generic_type_of_travel_text"}}));
    // The braces fill circle_members by position, so the ids follow the field order of the struct
    // and not the order of the list: Q423 and Q365 come before Q261. The three empty entries are
    // minimum, maximum and tool, which makes the shared circle code skip its limit and tool steps.
    // Binding has to follow the append, since it looks the ids up in the cycle.
    const circle_datum_members members = {
        {bind(cycle, 321), bind(cycle, 322), bind(cycle, 262), bind(cycle, 325), bind(cycle, 247), bind(cycle, 423),
         bind(cycle, 365), bind(cycle, 261), bind(cycle, 320), bind(cycle, 260), bind(cycle, 301), {}, {}, {}},
        bind_top_point_members(cycle)};
    cycle.uses_top_geometry = static_cast<bool>(members.top.probe_in_tool_axis);
    return members;
}

void circle_datum_pick(probe_cycle& cycle, const circle_datum_members& members)
{
    circle_to_parameters(cycle, members.circle);
}

void circle_datum_update(probe_cycle& cycle, const circle_datum_members& members)
{
    parameters_to_circle(cycle, members.circle);
    top_point_follow_update(cycle, members.top);
}

void circle_datum_input(probe_cycle& cycle, const circle_datum_members& members, int id)
{
    // The id goes to both handlers without a test; circle_input ignores an id that matches none of
    // its members.
    top_point_follow_input(cycle, members.top, id);
    circle_input(cycle, members.circle, id);
}

bool circle_datum_touches(probe_cycle& cycle, const circle_datum_members& members, toolpath& path, bool outside)
{
    if (!circle_touches(cycle, members.circle, path, outside))
        return false;
    // The top touch has no clearances of its own: it borrows Q320 and Q260 from the circle.
    return touch_top_point(members.top, safety_distance(cycle, members.circle.setup_clearance),
                           members.circle.clearance_height, path);
}

void shift_circle_datum(probe_cycle& cycle, const circle_datum_members& members)
{
    shift_circle_center(cycle, members.circle);
    shift_top_point(cycle, members.top);
}

}  // namespace probing::heidenhain_detail
