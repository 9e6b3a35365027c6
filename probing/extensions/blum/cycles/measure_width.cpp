/*
 * Measures a pocket or a web with two opposite touches, from parameter setup to macro output. The
 * strategy set in the constructor tells inside from outside, and image choice, approach, descent
 * and macro arguments all depend on it. Parameter edits are pushed into a ridge geometry and
 * changes to that geometry come back into the parameters. build_parameters must run first, since
 * stays_down and the output steps dereference what it creates. The preview toolpath and the
 * written macro both ask stays_down, so they agree on whether the probe stays at depth between the
 * touches.
 */
#include "probing/extensions/blum/cycles/measure_width.h"

#include "probing/cnc_definition/makino/web_family.h"
#include "probing/cycle/height_checks.h"
#include "probing/geometry/ridge.h"
#include "probing/measurement_result.h"
#include "probing/milling_results.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "probing/plane_adaptation.h"
#include "probing/remachining_tool_offset.h"
#include "probing/rework_tool_parameter.h"
#include "probing/extensions/blum/parameter_catalogue.h"

#include <torvane/machine_groups.h>

#include <cmath>

namespace probing::third_party::blum::cycles {

using namespace detail;

measure_width::measure_width(const CycleCategory& category, bool outside)
{
    if (outside) {
        apply_identity(*this, category,
                       {L"width_outside", L"Width Outside", L"Width Outside", 2025, L"generic_web_display_image",
                        L"generic_web_display_text"});
        strategy_ = {measure_type::ridge_od, L"ridge_od"};
    } else {
        apply_identity(*this, category,
                       {L"width_inside", L"Width Inside", L"Width Inside", 2024, L"generic_pocket_display_image",
                        L"generic_pocket_display_text"});
        strategy_ = {measure_type::ridge_id, L"ridge_id"};
    }
}

measure_width::~measure_width()
{
    // Releases the pointers in reverse order of their declaration, the same order in which the
    // members would be destroyed anyway.
    for (parameter_ptr* slot :
         {&validation_lower_tolerance, &validation_upper_tolerance, &tool_adjust_offset_number,
          &measurement_tolerance, &tolerance_type, &datum_setpoint, &work_offset, &clearance_height,
          &safety_distance, &meas_height, &meas_axis_2d, &width, &y_axis, &x_axis})
        slot->reset();
}

bool measure_width::outside() const
{
    return strategy_.first == measure_type::ridge_od;
}

bool measure_width::stays_down() const
{
    // Dereferences the safety distance, so it may be called only after build_parameters.
    return !outside() && !cycle::is_active(*safety_distance);
}

tolerance_slots measure_width::tolerance_roles() const
{
    // Filled by position: tool offset, upper limit, lower limit. All three are null outside
    // inspection.
    return {tool_adjust_offset_number, validation_upper_tolerance, validation_lower_tolerance};
}

bool measure_width::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    const bool inspection = is_category(*this, CycleCategory::inspection());
    uses_plane = true;
    output_after_coordinates = true;
    if (inspection) {
        results_shown = true;
        validation_shown = true;
        // Results alternate between the centre coordinate and the width: both nominal values, then
        // both actual values, then both deviations.
        measurement_results = {cycle::make_result_coordinate_setpoint(),
                               make_measurement_result(15, L"width_setpoint", L"Nominal: Width", true),
                               cycle::make_result_coordinate_actual(),
                               make_measurement_result(16, L"width_actual", L"Actual: Width", true),
                               cycle::make_result_coordinate_deviation(),
                               make_measurement_result(17, L"width_deviation", L"Deviation: Width", true)};
    }
    // Usable this early because the strategy is already set in the constructor; it only picks the
    // web or the pocket images here.
    const bool web = outside();
    x_axis = make_parameter_x_axis(web ? L"generic_web_x1_image" : L"generic_pocket_x1_image",
                                   L"generic_point_x_text");
    y_axis = make_parameter_y_axis(web ? L"generic_web_y1_image" : L"generic_pocket_y1_image",
                                   L"generic_point_y_text");
    width = make_parameter_width(web ? L"generic_web_width_image" : L"generic_pocket_width_image",
                                 L"generic_width_text");
    meas_axis_2d =
        make_parameter_meas_axis_2d(L"generic_measuring_axis_xy_generic_image", L"generic_measuring_axis_xy_text");
    meas_height = make_meas_height();
    safety_distance = make_parameter_safety_distance(L"generic_safety_distance_generic_image",
                                                     L"generic_safety_distance_text", true);
    clearance_height = make_clearance_height();
    parameters = {x_axis, y_axis, width, meas_axis_2d, meas_height, safety_distance, clearance_height};
    if (inspection) {
        tolerance_type = make_parameter_tolerance_type(L"generic_tolerance_type_image", L"generic_tolerance_type_text");
        measurement_tolerance = make_parameter_measurement_tolerance(L"generic_tolerance_image", L"generic_tolerance_text");
        tool_adjust_offset_number =
            make_parameter_tool_adjust_offset_number(L"generic_tool_number_image", L"generic_tool_number_text");
        validation_upper_tolerance = make_parameter_validation_upper_tolerance(L"generic_tolerance_upper_image",
                                                                               L"generic_tolerance_upper_text");
        validation_lower_tolerance = make_parameter_validation_lower_tolerance(L"generic_tolerance_lower_image",
                                                                               L"generic_tolerance_lower_text");
        // The order of this list is the order in which the inspection parameters are appended
        // after the seven common ones.
        for (const auto& p : {tolerance_type, measurement_tolerance, tool_adjust_offset_number,
                              validation_upper_tolerance, validation_lower_tolerance})
            parameters.push_back(p);
    } else {
        work_offset = make_work_offset(*this);
        datum_setpoint =
            make_parameter_datum_setpoint(L"generic_datum_setpoint_generic_image", L"generic_datum_setpoint_text");
        parameters.push_back(work_offset);
        parameters.push_back(datum_setpoint);
    }
    return true;
}

std::shared_ptr<probe_cycle> measure_width::create_instance() const
{
    // The constructor's flag is recovered from the strategy, ridge_id giving false, so the new
    // cycle stays the same inside or outside variant.
    return std::make_shared<measure_width>(category, strategy_.first != measure_type::ridge_id);
}

std::shared_ptr<probe_cycle> measure_width::copy_instance() const { return std::make_shared<measure_width>(*this); }

void measure_width::on_tool_list_tool_selected(int)
{
    take_tool_list_tool(*this, tolerance_roles());
}

void measure_width::on_validation_changed(int condition, int)
{
    follow_validation(*this, tolerance_roles(), condition);
}

void measure_width::on_parameters_updated()
{
    makino_detail::ridge_follows_parameters(*this, x_axis, y_axis, width, meas_height);
}

void measure_width::on_parameter_input(int id, const std::wstring&)
{
    // Handled before the geometry is looked up, so the picked tool is dropped even when there is
    // no ridge.
    if (id == 36) {
        clear_tool_list_tool(*this);
        return;
    }
    const auto ridge = geometry::as_ridge(geometry());
    if (!ridge)
        return;
    // Only centre, height and width have a counterpart in the ridge that is updated here; other
    // ids leave the geometry as it is.
    switch (id) {
    case 4: ridge->set_center_x(x_axis->value); break;
    case 5: ridge->set_center_y(y_axis->value); break;
    case 14: ridge->center.set_mid_z(meas_height->value); break;
    case 19: ridge->set_width(width->value); break;
    default: break;
    }
}

void measure_width::on_geometry_updated(bool changed_by_user)
{
    makino_detail::parameters_follow_ridge(*this, x_axis, y_axis, meas_height, clearance_height, width, meas_axis_2d,
                                           changed_by_user);
}

bool measure_width::on_generate_toolpath(toolpath& path)
{
    // Refuses before anything is added to the path if the clearance height fails its check against
    // the measuring height.
    if (!cycle::clearance_above(meas_height, clearance_height))
        return false;
    const double r = stylus_radius(*this);
    // An active safety distance is extended by the stylus radius, 5 and 3 giving 8. Without one, a
    // web uses 10 mm or its inch equivalent, and a pocket uses just under half its width: 19.6 for
    // a width of 40, which keeps each start short of the centre at 20.
    const double approach = cycle::is_active(*safety_distance) ? real(safety_distance) + r
                            : outside()                        ? (IsMetric() ? 10.0 : 0.3937)
                                                               : 0.49 * real(width);
    // Axis 2 turns the ridge by 90 degrees, so the touches run along Y; other values measure along
    // X.
    const double angle = integer(meas_axis_2d) == 2 ? 90.0 : 0.0;
    // This does not stop the generation: the path is still requested with the width as entered.
    cycle::note_size_not_above_zero(width);
    return path.measure_ridge({real(x_axis), real(y_axis), real(meas_height)}, angle, real(width), 0.0, approach,
                              real(clearance_height) + r, stays_down(), outside(), true);
}

bool measure_width::on_prepare_output()
{
    cycle::set_remachining_tool_offset(validation, tool_adjust_offset_number, true);
    // Its result is the result of the whole step, so a failed move refuses the output.
    return cycle::move_width(*this, x_axis, y_axis, {meas_height, clearance_height}, meas_axis_2d, datum_setpoint);
}

bool measure_width::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    const double r = stylus_radius(*this);
    // With tip-referenced heights the radius is taken off to bring the ball's centre to the
    // measuring height: -10 with radius 3 is written as -13.
    const double h = real(meas_height) - (tip_reference(*this) ? r : 0.0);
    const double c = real(clearance_height);
    // Whatever is not 1 counts as axis 2, so the macro call always gets a valid axis.
    const int axis = integer(meas_axis_2d) == 1 ? 1 : 2;
    const bool safety = cycle::is_active(*safety_distance);
    const BlumMacroOutput output = output_of(*this, writer);
    write_probe_on(writer);
    output.write_positioning_call(x_axis->value, y_axis->value, c, 0);
    // In a pocket without a safety distance the probe goes down at the centre first, and the width
    // call then gets an empty height. In the other cases the call receives the height itself, so
    // exactly one of the two carries it.
    if (stays_down())
        output.write_positioning_call({}, {}, h, 2);
    output.write_width_call(axis, real(width), outside(), safety ? safety_distance->value : variant(),
                            stays_down() ? variant() : variant(h), cycle::active_value(work_offset),
                            cycle::active_value(measurement_tolerance), cycle::active_value(tolerance_type),
                            cycle::active_value(tool_adjust_offset_number), cycle::active_value(datum_setpoint));
    // The probe is raised to clearance height before it is switched off, so the next move does not
    // start inside the pocket or beside the web.
    output.write_positioning_call({}, {}, c, 1);
    write_probe_off(writer);
    // Tolerance type -1 checks the centre position, in slot 3 for X and 4 for Y, the same
    // axis-plus-2 numbering as in measure_point. Any other type, or none in a datum cycle, checks
    // slot 7.
    const int slot = tolerance_type && integer(tolerance_type) == -1 ? (axis == 1 ? 3 : 4) : 7;
    write_limit_branch(*this, writer, output, tolerance_roles(), outside(), {slot});
    output.write_result_assignments(measurement_results, axis);
    return true;
}

}  // namespace probing::third_party::blum::cycles
