/*
 * Builds the parameter list of a feature cycle and applies the rules that its hooks share.
 * build_feature_parameters creates the roles and lists them by category; the later functions read
 * the same roles and pass over many that the category left empty. Edits flow from the parameters
 * into the circle through write_circle_input, and a height flows back through take_heights.
 * measure_circle_touches turns the roles into a toolpath and keeps the recorded positions on the
 * circle, while prepare_feature_output adjusts the values before they are written.
 */
#include "probing/cnc_definition/siemens/cycles/feature_parameters.h"

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/siemens.h"
#include "probing/cnc_definition/siemens/controller_access.h"
#include "probing/cnc_definition/siemens/cycles/cycle_support.h"
#include "probing/cycle/height_checks.h"
#include "probing/geometry/circle.h"
#include "probing/output/toolpath.h"
#include "probing/output/toolpath_refusal.h"
#include "probing/rework_tool_parameter.h"

namespace probing::siemens_detail {

using cnc_definition::siemens;

namespace feature_parameters_local {

constexpr const wchar_t* corrections_image = L"generic_corrections_image";

}  // namespace feature_parameters_local

// Fills the roles but does not touch the cycle's list; the caller inserts them, which fixes their
// order there. The tool's form depends on tool_call_style(), the same style prepare_feature_output
// passes when it sets the tool.
void make_correction_parameters(feature_parameters& p, int version)
{
    p.upper_tolerance =
        siemens::make_parameter_upper_tolerance(L"generic_tolerance_upper_image", L"generic_tolerance_upper_text");
    p.lower_tolerance =
        siemens::make_parameter_lower_tolerance(L"generic_tolerance_lower_image", L"generic_tolerance_lower_text");
    p.correction_tool =
        siemens::make_parameter_correction_tool(feature_parameters_local::corrections_image, L"generic_correction_name_text", tool_call_style());
    p.correction_tool_offset =
        siemens::make_parameter_correction_tool_offset(feature_parameters_local::corrections_image, L"generic_correction_offset_text", version);
    p.correction_tool_d_number =
        siemens::make_parameter_correction_tool_d_number(feature_parameters_local::corrections_image, L"generic_correction_d_number_text");
    p.correction_tool_type =
        siemens::make_parameter_correction_tool_type(feature_parameters_local::corrections_image, L"generic_correction_type_text");
    p.correction_tool_inverted =
        siemens::make_parameter_correction_tool_inverted(feature_parameters_local::corrections_image, L"generic_correction_inverted_text");
    p.work_offset_range =
        siemens::make_parameter_work_offset_range(feature_parameters_local::corrections_image, L"generic_dimensional_difference_text");
    p.dimension_difference_check =
        siemens::make_parameter_dimension_difference_check(feature_parameters_local::corrections_image, L"generic_dimension_difference_check_text");
}

void set_feature_sections(probe_cycle& cycle, bool detection)
{
    cycle.uses_plane = cycle.output_after_coordinates = cycle.results_shown = true;
    // The flag is switched on for inspection and otherwise left as it was, so a datum cycle keeps
    // whatever value it already had.
    if (!detection && is_inspection(cycle))
        cycle.validation_shown = true;
    // Has to come after the common flags, because it takes back results_shown, which was set to
    // true above.
    if (detection) {
        cycle.tool_list_shown = cycle.validation_shown = cycle.results_shown = false;
        cycle.detection_shown = true;
    }
}

// The list is put together as head, heights, protection zone and category tail. The head's
// parameters must already sit in their roles, since this function only lists them. Roles that the
// category does not use are not cleared, so the function relies on a parameter set in which they
// are still empty.
void build_feature_parameters(probe_cycle& cycle, feature_parameters& p, const cnc_definition_ptr& definition,
                              std::vector<cycle::parameter_ptr> head, bool outside, bool detection,
                              const std::wstring& start_angle_image)
{
    // Detection is ruled out explicitly, so the two flags can never both be true and the tails
    // below stay exclusive.
    const bool inspection = !detection && is_inspection(cycle);
    set_feature_sections(cycle, detection);
    const auto controller = siemens_controller(definition);
    const int version = version_index(controller);

    p.meas_height =
        siemens::make_parameter_meas_height(L"generic_measuring_height_generic_image", L"generic_measuring_height_text");
    p.meas_path =
        siemens::make_parameter_meas_path(L"generic_safety_distance_generic_image", L"generic_safety_distance_text");
    p.clearance_height = siemens::make_parameter_clearance_height(L"generic_clearance_height_generic_image",
                                                                  L"generic_clearance_height_text");
    // Assigning replaces the former list, so building again does not append the parameters a
    // second time.
    cycle.parameters.assign(head.begin(), head.end());
    cycle.parameters.insert(cycle.parameters.end(), {p.meas_height, p.meas_path, p.clearance_height});
    // Only an inside feature gets this role here. stays_down tests the side first and so never
    // asks an outside feature for its zone.
    if (!outside) {
        p.protection_zone =
            siemens::make_parameter_protection_zone(L"generic_protection_zone_image", L"generic_protection_zone_text");
        cycle.parameters.push_back(p.protection_zone);
    }

    // The start angle, safe area and probe number are made before the categories part, because all
    // three tails list them.
    p.start_angle = siemens::make_parameter_start_angle_45(start_angle_image, L"generic_starting_angle_text");
    p.safe_area =
        siemens::make_parameter_safe_area(L"generic_probe_overtravel_generic_image", L"generic_probe_overtravel_text");
    p.probe_number =
        siemens::make_parameter_probe_number(L"generic_probe_number_image", L"generic_probe_number_text", version);
    // Returns before the spindle reversal, measurement count, work offset and correction roles are
    // made, so detection code must not count on them.
    if (detection) {
        p.alarm = siemens::make_parameter_alarm(L"", L"");
        cycle.parameters.insert(cycle.parameters.end(), {p.start_angle, p.safe_area, p.alarm, p.probe_number});
        return;
    }
    p.spindle_reversal_align = siemens::make_parameter_spindle_reversal_align(
        L"generic_spindle_reversal_image", L"generic_spindle_reversal_text", version);
    p.number_of_measurements_at_location = siemens::make_parameter_number_of_measurements_at_location(
        L"generic_measurements_at_position_image", L"generic_measurements_at_position_text", 2);
    // Reached by any category other than inspection once detection has returned. It gets a work
    // offset and a correction type in place of the tolerances and the correction tool.
    if (!inspection) {
        p.work_offset =
            siemens::make_parameter_work_offset(L"generic_workoffset_generic_image", L"generic_workoffset_text",
                                                work_offsets(controller), default_work_offset(controller));
        p.correction_type = siemens::make_parameter_correction_type(feature_parameters_local::corrections_image, L"generic_correction_type_text");
        cycle.parameters.insert(cycle.parameters.end(),
                                {p.work_offset, p.start_angle, p.safe_area, p.correction_type, p.probe_number,
                                 p.spindle_reversal_align, p.number_of_measurements_at_location});
        return;
    }
    // An inspection corrects a tool and not a work offset, so work_offset and correction_type get
    // no parameter on this path.
    make_correction_parameters(p, version);
    cycle.parameters.insert(cycle.parameters.end(),
                            {p.start_angle, p.safe_area, p.upper_tolerance, p.lower_tolerance, p.correction_tool,
                             p.correction_tool_offset, p.correction_tool_d_number, p.correction_tool_type,
                             p.correction_tool_inverted, p.probe_number, p.spindle_reversal_align,
                             p.number_of_measurements_at_location, p.work_offset_range, p.dimension_difference_check});
}

void follow_tool_list(const probe_cycle& cycle, const feature_parameters& p)
{
    // Datum and detection lists are built without a correction tool, so for them there is nothing
    // to follow.
    if (p.correction_tool)
        follow_tool_list_tool(cycle, p.correction_tool);
}

void take_heights(const feature_parameters& p, double measuring_height)
{
    if (!p.meas_height || !p.clearance_height)
        return;
    // The distance has to be taken before the measuring height changes. With heights -5 and 20 the
    // gap is 25, and a new measuring height of -10 moves the clearance height to 15.
    const double gap = real(p.clearance_height) - real(p.meas_height);
    p.meas_height->set_value(measuring_height);
    // Reads the measuring height back from the parameter instead of using the argument, so the gap
    // is kept to the value the parameter really holds.
    p.clearance_height->set_value(real(p.meas_height) + gap);
}

// Values are handed over without a null test, unlike readings through real(), which would turn a
// cleared field into 0. An id whose role is empty leaves the circle unchanged.
void write_circle_input(const feature_parameters& p, geometry::circle& circle, int id)
{
    switch (id) {
    case 2:
        if (p.x_axis_center)
            circle.center.set_x(p.x_axis_center->value);
        break;
    case 3:
        if (p.y_axis_center)
            circle.center.set_y(p.y_axis_center->value);
        break;
    case 25:
        if (p.size)
            circle.set_diameter(p.size->value);
        break;
    case 30:
        if (p.meas_height)
            circle.center.set_z(p.meas_height->value);
        break;
    default: break;
    }
}

bool protection_zone_is(const feature_parameters& p, int value) { return is_value(p.protection_zone, value); }

// The zone must be in effect and hold 0. A zone parameter that is not in effect gives false, so
// the probe then does not stay down.
bool stays_down(const feature_parameters& p, bool outside) { return !outside && protection_zone_is(p, 0); }

double safety_distance(const probe_cycle& cycle, const feature_parameters& p, bool outside)
{
    const double r = probe_radius(cycle);
    // With radius 3 and the path switched off this gives 4.5, whereas an active path of 5 gives 8.
    // An outside feature does not look at the switch and adds its path value in either state.
    if (!outside && p.meas_path && !p.meas_path->enabled)
        return 1.5 * r;
    return real(p.meas_path) + r;
}

bool clearance_above(const feature_parameters& p)
{
    if (!p.clearance_height || !p.meas_height)
        return false;
    // The comparison is strict, so equal heights are refused too. The refusal is noted only when
    // both parameters exist; a missing one returns false without a note.
    if (p.clearance_height->value > p.meas_height->value)
        return true;
    note_clearance_refusal(*p.meas_height, *p.clearance_height);
    return false;
}

utility::vector_3d feature_centre(const feature_parameters& p)
{
    // A missing role or null value counts as 0 here, so an unset coordinate puts the centre on
    // that axis's zero instead of stopping the toolpath.
    return {real(p.x_axis_center), real(p.y_axis_center), real(p.meas_height)};
}

bool measure_circle_touches(probe_cycle& cycle, const feature_parameters& p, toolpath& path,
                            const std::vector<double>& angles, bool outside, bool keep_down, bool through_center,
                            bool circular_transition)
{
    // The outcome of this check is not used here: the path is still requested, and its own result
    // is what the caller gets.
    cycle::note_size_not_above_zero(p.size);
    toolpath::positions recorded;
    const bool made = path.measure_circle_with_points(
        feature_centre(p), real(p.size), angles, safety_distance(cycle, p, outside),
        real(p.clearance_height) + probe_radius(cycle), keep_down, outside, through_center, circular_transition,
        is_detection(cycle), recorded);
    // Stored whether or not the path was made, so the circle's earlier points are replaced in both
    // cases. Geometry that is not a circle has no place for them here and is passed over.
    if (const auto circle = geometry::as_circle(cycle.geometry()))
        circle->set_detection_points(recorded);
    return made;
}

void prepare_feature_output(const probe_cycle& cycle, const feature_parameters& p)
{
    cnc_definition::heidenhain::set_tool_parameter_from_selection(cycle.validation, p.correction_tool,
                                                                  tool_call_style());
    // All four roles are needed, otherwise no shift is added at all, which avoids moving the
    // centre without its heights. Both heights carry index 2, so they take the same component of
    // the shift and their distance stays as it was.
    if (p.x_axis_center && p.y_axis_center && p.meas_height && p.clearance_height)
        heidenhain_detail::add_output_shift(
            cycle, {{p.x_axis_center, 0}, {p.y_axis_center, 1}, {p.meas_height, 2}, {p.clearance_height, 2}});
}

}  // namespace probing::siemens_detail
