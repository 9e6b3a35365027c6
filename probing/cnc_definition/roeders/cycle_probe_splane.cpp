/*
 * Runs a probing cycle that touches a surface at three points along one axis, from its parameters
 * to its toolpath and NC text. build_parameters has to come first, since the toolpath and output
 * steps read the parameters it creates. Coordinates pass both ways: point_cycle uses picked_points
 * to hand entered values to the picked geometry, and on_geometry_updated takes picked points back
 * into the parameters. The toolpath and the NC text are worked out separately from the same
 * parameters, so a change to direction or clearance in one has to be matched in the other.
 */
#include "probing/cnc_definition/roeders/cycle_probe_splane.h"

#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/roeders/command.h"
#include "probing/cnc_definition/roeders/coordinates.h"
#include "probing/cycle_values.h"
#include "probing/geometry/plane_points.h"
#include "probing/output/toolpath.h"

#include <algorithm>

namespace probing::cnc_definition {

namespace {

std::vector<std::shared_ptr<measurement_result>> plane_results()
{
    return {make_measurement_result(22, L"projection_angle_a", L"Projection angle (A axis)", true),
            make_measurement_result(23, L"projection_angle_b", L"Projection angle (B axis)", true),
            make_measurement_result(24, L"spatial_angle_a", L"Spatial angle A", true),
            make_measurement_result(25, L"spatial_angle_b", L"Spatial angle B", true),
            make_measurement_result(26, L"spatial_angle_c", L"Spatial angle C", true),
            make_measurement_result(27, L"meas_coordinate_1", L"1. Measured value in touch probe axis", true),
            make_measurement_result(28, L"meas_coordinate_2", L"2. Measured value in touch probe axis", true),
            make_measurement_result(29, L"meas_coordinate_3", L"3. Measured value in touch probe axis", true)};
}

}  // namespace

Roeders::Cycle_PROBE_SPLANE::Cycle_PROBE_SPLANE(const CycleCategory& category)
    : point_cycle(category, {L"SPLANE", {measure_type::plane_3_points, L"plane_3_points"}, L"SPLANE", 1970})
{
}

std::shared_ptr<Roeders::Cycle_PROBE_SPLANE> Roeders::make_cycle_probe_splane(const CycleCategory& category)
{
    return std::make_shared<Cycle_PROBE_SPLANE>(category);
}

bool Roeders::Cycle_PROBE_SPLANE::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    uses_plane = true;
    output_after_coordinates = true;
    results_shown = false;
    measurement_results = plane_results();
    validation_shown = true;
    // The point numbers have to match the order in picked_points, because
    // point_cycle::on_parameter_input works out the point from the id: 0 to 2 the first, 3 to 5
    // the second, 6 to 8 the third.
    std::tie(x1, y1, z1) = roeders::make_point_parameters(1);
    std::tie(x2, y2, z2) = roeders::make_point_parameters(2);
    std::tie(x3, y3, z3) = roeders::make_point_parameters(3);
    measuring_axis = roeders::make_parameter_measuring_axis_xyz(L"");
    travel_direction = roeders::make_parameter_travel_direction(L"");
    setup_clearance = roeders::make_parameter_setup_clearance(L"");
    clearance_height = roeders::make_parameter_clearance_height(L"");
    parameters.insert(parameters.end(), {x1, y1, z1, x2, y2, z2, x3, y3, z3, measuring_axis, travel_direction,
                                         setup_clearance, clearance_height});
    return true;
}

std::shared_ptr<probe_cycle> Roeders::Cycle_PROBE_SPLANE::create_instance() const
{
    // Starts from the category alone, so the new cycle needs its own build_parameters call.
    return make_cycle_probe_splane(CycleCategory(category));
}

std::shared_ptr<probe_cycle> Roeders::Cycle_PROBE_SPLANE::copy_instance() const { return std::make_shared<Roeders::Cycle_PROBE_SPLANE>(*this); }

std::vector<roeders::point_cycle::picked_point> Roeders::Cycle_PROBE_SPLANE::picked_points()
{
    // The pointers lead into the picked geometry and own nothing, so they are for use while
    // geometry_ still holds it. With other geometry the list is empty and the base handlers change
    // nothing.
    if (const auto plane = geometry::as_plane_points(geometry_))
        return {{{x1, y1, z1}, &plane->point_1}, {{x2, y2, z2}, &plane->point_2}, {{x3, y3, z3}, &plane->point_3}};
    return {};
}

void Roeders::Cycle_PROBE_SPLANE::on_geometry_updated(bool)
{
    const auto plane = geometry::as_plane_points(geometry_);
    if (!plane)
        return;
    // The clearance height keeps at least its distance above every point.
    const double clearance = roeders::value(clearance_height);
    // Taken before take_point replaces the old Z values. With a clearance height of 50 and Z at 0,
    // 10 and 20 the distances are 50, 40 and 30.
    const double above[] = {clearance - roeders::value(z1), clearance - roeders::value(z2),
                            clearance - roeders::value(z3)};
    roeders::take_point({x1, y1, z1}, plane->point_1);
    roeders::take_point({x2, y2, z2}, plane->point_2);
    roeders::take_point({x3, y3, z3}, plane->point_3);
    // The largest candidate wins, so no point loses distance. New Z values of 5, 5 and 30 give 55,
    // 45 and 60, and the clearance height becomes 60.
    clearance_height->set_value(std::max({roeders::value(z1) + above[0], roeders::value(z2) + above[1],
                                          roeders::value(z3) + above[2]}));
}

bool Roeders::Cycle_PROBE_SPLANE::on_generate_toolpath(toolpath& path)
{
    // All three points are checked before the first touch, so a clearance height that fails for
    // one of them adds nothing to the path.
    if (!(cycle::clearance_above(z1, clearance_height) && cycle::clearance_above(z2, clearance_height) &&
          cycle::clearance_above(z3, clearance_height)))
        return false;
    // Towards the surface, so that the builder starts where the NC text starts.
    const int axis = roeders::axis_index(measuring_axis);
    utility::vector_3d direction;
    direction[axis] = (roeders::is_positive(travel_direction) == (axis == 2)) ? 1.0 : -1.0;
    const double s = roeders::approach_offset(*this, setup_clearance);
    const double level = roeders::clearance_level(*this, clearance_height);
    for (const roeders::coordinates& point : {roeders::coordinates{x1, y1, z1}, roeders::coordinates{x2, y2, z2},
                                              roeders::coordinates{x3, y3, z3}}) {
        // A fresh copy for each touch keeps anything measure_point does to its argument away from
        // the next point.
        utility::vector_3d touch_direction = direction;
        if (!path.measure_point(roeders::position(point), touch_direction, s, level))
            return false;
    }
    return true;
}

bool Roeders::Cycle_PROBE_SPLANE::on_prepare_output()
{
    // The number is the axis a parameter belongs to: 0 for X, 1 for Y, 2 for Z. The clearance
    // height is a Z position and goes with the points, while the set-up clearance is a distance
    // and stays out.
    heidenhain_detail::add_output_shift(*this, {{x1, 0}, {y1, 1}, {z1, 2}, {x2, 0}, {y2, 1}, {z2, 2}, {x3, 0},
                                                {y3, 1}, {z3, 2}, {clearance_height, 2}});
    return true;
}

bool Roeders::Cycle_PROBE_SPLANE::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    const int axis = roeders::axis_index(measuring_axis);
    const bool positive = roeders::is_positive(travel_direction);
    const double s = roeders::approach_offset(*this, setup_clearance);
    const utility::vector_3d points[] = {roeders::position({x1, y1, z1}), roeders::position({x2, y2, z2}),
                                         roeders::position({x3, y3, z3})};
    // The nominal position is the mean of the three points on the measuring axis: 10, 12 and 14
    // give 12.
    std::vector<roeders::argument> arguments = {
        roeders::direction_word(axis, positive),
        roeders::nominal_word(axis, (points[0][axis] + points[1][axis] + points[2][axis]) / 3)};
    for (int i = 0; i < 3; ++i)
        arguments.push_back(roeders::touch_list(i + 1, roeders::surface_start(points[i], axis, positive, s),
                                                roeders::point_style::plain));
    if (roeders::is_inspection(*this))
        arguments.push_back({{L"-NZS"}});
    // The first touch's start supplies X and Y for the cycle; the height comes from the clearance
    // level, not from start.z().
    const utility::vector_3d start = roeders::surface_start(points[0], axis, positive, s);
    roeders::write_cycle_text(writer, *this, start.x(), start.y(), roeders::clearance_level(*this, clearance_height),
                              arguments, L"// Touch plane");
    return true;
}

}  // namespace probing::cnc_definition
