/*
 * Measures a bolt hole circle by probing three holes, each placed from the common centre and
 * diameter and its own angle. The geometry keeps the diameter and the angles as an actual value
 * plus a relative one: typed values go into the relative part, and on_geometry_updated reads the
 * sum back. build_parameters must bind the members before this exchange can run. The toolpath
 * takes positions from the parameters and hole sizes from the geometry, with a fallback size when
 * nothing is picked.
 */
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_430.h"

#include "probing/cnc_definition/heidenhain/circle_measure_bodies.h"
#include "probing/cnc_definition/heidenhain/datum_bodies.h"
#include "probing/cnc_definition/heidenhain/measuring_shared_bodies.h"
#include "probing/cycle_values.h"
#include "probing/geometry/bolt_hole.h"
#include "probing/output/toolpath.h"
#include "probing/rework_tool_parameter.h"

#include <cmath>

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_430::Cycle_TCH_PROBE_430(std::uint64_t parameter_count, bool iso_dialect)
    : parameter_count(parameter_count), iso_dialect(iso_dialect)
{
    heidenhain_detail::apply_identity(*this,
                                      {cycle_number, L"MEAS. BOLT HOLE CIRCLE", &CycleCategory::inspection,
                                       {measure_type::bolt_hole_3_circles_id, L"bolt_hole_3_circles_id"}, 1978,
                                       L"generic_430_MEASURE_BOLT_HOLE_CIRCLE"},
                                      iso_dialect);
}

bool heidenhain::Cycle_TCH_PROBE_430::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    using heidenhain_detail::bind;
    heidenhain_detail::start_measuring_cycle(
        *this, true,
        {make_result_x_axis_setpoint(), make_result_y_axis_setpoint(), make_result_diameter_setpoint(),
         make_result_x_axis_actual(), make_result_y_axis_actual(), make_result_diameter_actual(),
         make_result_x_axis_deviation(), make_result_y_axis_deviation(), make_result_diameter_deviation(),
         make_result_within_tolerance(), make_result_rework_required(), make_result_scrap()},
        true);
    heidenhain_detail::append_cut_list(*this, parameter_count,
                                       {{273, &make_parameter_q273, L"generic_center_x_text"},
                                        {274, &make_parameter_q274, L"generic_center_y_text"},
                                        {262, &make_parameter_q262, L"generic_diameter_text"},
                                        {291, &make_parameter_q291, L"generic_angle_1st_text"},
                                        {292, &make_parameter_q292, L"generic_angle_2nd_text"},
                                        {293, &make_parameter_q293, L"generic_angle_3rd_text"},
                                        {261, &make_parameter_q261, L"generic_measuring_height_text"},
                                        {260, &make_parameter_q260, L"generic_clearance_height_text"},
                                        {288, &make_parameter_q288_limit, L"generic_maximum_dimension_text"},
                                        {289, &make_parameter_q289_limit, L"generic_minimum_dimension_text"},
                                        {279, &make_parameter_q279, L"generic_center_tolerance_x_text"},
                                        {280, &make_parameter_q280, L"generic_center_tolerance_y_text"},
                                        {281, &make_parameter_q281, L"generic_meas_log_text"},
                                        {309, &make_parameter_q309, L"generic_pmg_stop_text"},
                                        heidenhain_detail::tool_entry()});
    // bind takes the parameter number, so the list has to be appended before the members can be
    // bound.
    center_x = bind(*this, 273);
    center_y = bind(*this, 274);
    diameter = bind(*this, 262);
    angle_1 = bind(*this, 291);
    angle_2 = bind(*this, 292);
    angle_3 = bind(*this, 293);
    measuring_height = bind(*this, 261);
    clearance_height = bind(*this, 260);
    minimum = bind(*this, 289);
    maximum = bind(*this, 288);
    tool = bind(*this, 330);
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_430::create_instance() const
{
    return make_cycle_tch_probe_430(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_430::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_430>(*this); }

void heidenhain::Cycle_TCH_PROBE_430::on_tool_list_tool_selected(int)
{
    probing::follow_tool_list_tool(*this, tool);
}

void heidenhain::Cycle_TCH_PROBE_430::on_validation_changed(int condition, int)
{
    follow_rework_action(condition, validation, tool);
}

void heidenhain::Cycle_TCH_PROBE_430::on_parameters_updated()
{
    const auto holes = geometry::as_bolt_hole(geometry_);
    if (!holes)
        return;
    holes->center.set_x(center_x->value);
    holes->center.set_y(center_y->value);
    holes->center.set_z(measuring_height->value);
    // The actual part stays untouched and the difference is stored. With diameter_actual at 100
    // and a typed 102, diameter_relative becomes 2 and on_geometry_updated gives 102 again; the
    // angles work the same way.
    holes->diameter_relative = diameter->value.to_double() - holes->diameter_actual;
    holes->circle_1_angle_relative = angle_1->value.to_double() - holes->circle_1_angle_actual;
    holes->circle_2_angle_relative = angle_2->value.to_double() - holes->circle_2_angle_actual;
    holes->circle_3_angle_relative = angle_3->value.to_double() - holes->circle_3_angle_actual;
}

void heidenhain::Cycle_TCH_PROBE_430::on_parameter_input(int id, const std::wstring&)
{
    // Handled before the geometry test, so that a typed diameter reaches the limits with nothing
    // picked as well.
    if (id == 262)
        heidenhain_detail::move_limits(diameter, maximum, minimum);
    if (id == 330) {
        probing::clear_tool_list_tool(*this);
        return;
    }
    const auto holes = geometry::as_bolt_hole(geometry_);
    if (!holes)
        return;
    switch (id) {
    case 261: holes->center.set_z(measuring_height->value); break;
    // One typed value changes one field of the geometry, where on_parameters_updated writes the
    // whole set.
    case 262: holes->diameter_relative = diameter->value.to_double() - holes->diameter_actual; break;
    case 273: holes->center.set_x(center_x->value); break;
    case 274: holes->center.set_y(center_y->value); break;
    case 291: holes->circle_1_angle_relative = angle_1->value.to_double() - holes->circle_1_angle_actual; break;
    case 292: holes->circle_2_angle_relative = angle_2->value.to_double() - holes->circle_2_angle_actual; break;
    case 293: holes->circle_3_angle_relative = angle_3->value.to_double() - holes->circle_3_angle_actual; break;
    default: break;
    }
}

void heidenhain::Cycle_TCH_PROBE_430::on_geometry_updated(bool)
{
    const auto holes = geometry::as_bolt_hole(geometry_);
    if (!holes)
        return;
    center_x->set_value(holes->center.x());
    center_y->set_value(holes->center.y());
    heidenhain_detail::move_heights(measuring_height, clearance_height, holes->center.z());
    // The sum of both parts is used, so a change typed earlier survives the update instead of
    // falling back to the actual diameter.
    diameter->set_value(holes->diameter_actual + holes->diameter_relative);
    angle_1->set_value(holes->circle_1_angle_actual + holes->circle_1_angle_relative);
    angle_2->set_value(holes->circle_2_angle_actual + holes->circle_2_angle_relative);
    angle_3->set_value(holes->circle_3_angle_actual + holes->circle_3_angle_relative);
    // Needs the new diameter in place, because it is given the parameter and not a number.
    heidenhain_detail::move_limits(diameter, maximum, minimum);
}

bool heidenhain::Cycle_TCH_PROBE_430::on_generate_toolpath(toolpath& path)
{
    // Checked once before the loop, as the three holes share one measuring height and one
    // clearance height.
    if (!cycle::clearance_above(measuring_height, clearance_height))
        return false;
    const auto holes = geometry::as_bolt_hole(geometry_);
    // Null entries mean that no bolt hole geometry is picked. The other pointers reach into holes,
    // which therefore has to stay in scope through the loop.
    const geometry::circle* circles[] = {holes ? &holes->circle_1 : nullptr, holes ? &holes->circle_2 : nullptr,
                                         holes ? &holes->circle_3 : nullptr};
    // Kept in the same order as circles, so that one index pairs an angle with its hole: entry 0
    // is angle_1 with circle_1.
    const cycle::parameter_ptr* angles[] = {&angle_1, &angle_2, &angle_3};
    const double radius = diameter->value.to_double() * 0.5;
    for (int i = 0; i < 3; ++i) {
        // A picked circle gives its own diameter. Without one, four effective radii are used,
        // which is twice the tool's diameter: a radius of 3 gives a hole of 12.
        const double hole = circles[i] ? circles[i]->diameter() : 4 * operation_tool.effective_radius();
        // The factor is pi / 180, since std::cos and std::sin take radians.
        const double a = (*angles[i])->value.to_double() * 0.017453292519943295;
        // Angles count from the positive X axis towards positive Y. With the centre at (0, 0), a
        // diameter of 100 and an angle of 90 the hole lies at (0, 50).
        const utility::vector_3d centre{center_x->value.to_double() + radius * std::cos(a),
                                        center_y->value.to_double() + radius * std::sin(a),
                                        measuring_height->value.to_double()};
        // 0.499 of the hole is just below its radius, 5.988 for a hole of 12. The first hole that
        // fails ends the loop, and the whole toolpath counts as failed.
        if (!path.measure_circle(centre, hole, {0, 180, 90, 270}, 0.499 * hole, clearance_height->value.to_double(),
                                 true, false, true, false))
            return false;
    }
    return true;
}

bool heidenhain::Cycle_TCH_PROBE_430::on_prepare_output()
{
    heidenhain_detail::prepare_tool_parameter(*this, tool);
    // The centre and the two heights are positions; a shift changes neither the diameter nor the
    // angles, so those are left out.
    heidenhain_detail::add_output_shift(
        *this, {{center_x, 0}, {center_y, 1}, {measuring_height, 2}, {clearance_height, 2}});
    return true;
}

bool heidenhain::Cycle_TCH_PROBE_430::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    // These expressions serve the setpoint, actual and deviation results set up in
    // build_parameters, so both have to change together.
    return heidenhain_detail::write_block_and_results(*this, writer, heidenhain_detail::circle_result_expressions());
}

}  // namespace probing::cnc_definition
