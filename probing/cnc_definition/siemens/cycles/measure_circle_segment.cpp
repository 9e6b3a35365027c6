/*
 * Measures a hole or spigot from points spread over an arc, starting at one angle and stepping by
 * a fixed increment. It shares the full circle cycle's helpers for heights, tool handling and
 * output framing, but builds its own parameter lists and writes its own CYCLE979 call through a
 * callback. The picked circle stores a start and a sweep while the parameters hold a start, an
 * increment and a point count, so increments_in_sweep converts between them in both directions.
 * The parameters must be built before any other step reads them.
 */
#include "probing/cnc_definition/siemens/cycles/measure_circle_segment.h"

#include "probing/cnc_definition/siemens/call_support.h"
#include "probing/cnc_definition/siemens/controller_access.h"
#include "probing/cnc_definition/siemens/cycle_writer.h"
#include "probing/cnc_definition/siemens/cycles/circle_results.h"
#include "probing/cnc_definition/siemens/cycles/cycle_frame.h"
#include "probing/cnc_definition/siemens/cycles/cycle_support.h"
#include "probing/cnc_definition/siemens/cycles/feature_output.h"
#include "probing/cnc_definition/siemens/output_pieces.h"
#include "probing/geometry/circle.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/rework_tool_parameter.h"

namespace probing::cnc_definition {

using namespace siemens_detail;

namespace measure_circle_segment_local {

// Spigot first, hole second, as the outside flag in the constructor expects. The cycle number
// matches the call written by write_call.
constexpr siemens_detail::cycle_identity identity{979,
                                                  L"circle_segment",
                                                  {L"Circular segment spigot", 1991,
                                                   L"generic_boss_3_points_display_image",
                                                   L"generic_boss_3_points_display_text", measure_type::circle_od},
                                                  {L"Hole Segment", 2008, L"generic_bore_3_points_display_image",
                                                   L"generic_bore_3_points_display_text", measure_type::circle_id}};

constexpr const wchar_t* corrections_image = L"generic_corrections_image";

}  // namespace measure_circle_segment_local

siemens::cycles::measure_circle_segment::measure_circle_segment(const CycleCategory& category, bool outside)
{
    apply_identity(*this, measure_circle_segment_local::identity, category, outside);
}

bool siemens::cycles::measure_circle_segment::outside() const { return is_outside(*this, measure_circle_segment_local::identity); }

bool siemens::cycles::measure_circle_segment::build_parameters(const cnc_definition_ptr& definition,
                                                                const extension_ptr&, int)
{
    const bool detection = siemens_detail::is_detection(*this);
    // Detection is tested first and rules inspection out, so exactly one of the three lists below
    // is built; a category that is neither gets the datum list.
    const bool inspection = !detection && siemens_detail::is_inspection(*this);
    set_feature_sections(*this, detection);
    measurement_results = make_circle_results();
    const auto controller = siemens_controller(definition);
    const int version = siemens_detail::version_index(controller);

    const std::wstring feature = outside() ? L"generic_boss_" : L"generic_bore_";
    x_axis_center = make_parameter_x_axis_center(feature + L"4_points_x1_image", L"generic_center_x_text");
    y_axis_center = make_parameter_y_axis_center(feature + L"4_points_y1_image", L"generic_center_y_text");
    size = make_parameter_hole_diameter(feature + L"4_points_diameter_image", L"generic_diameter_text");
    meas_height =
        make_parameter_meas_height(L"generic_measuring_height_generic_image", L"generic_measuring_height_text");
    meas_path = make_parameter_meas_path(L"generic_safety_distance_generic_image", L"generic_safety_distance_text");
    clearance_height =
        make_parameter_clearance_height(L"generic_clearance_height_generic_image", L"generic_clearance_height_text");
    start_angle = make_parameter_start_angle(feature + L"starting_angle_image", L"generic_starting_angle_text");
    increment_angle =
        make_parameter_increment_angle(feature + L"incremental_angle_image", L"generic_incremental_angle_text");
    number_of_measurements_points =
        make_parameter_number_of_measurements_points(feature + L"measurement_points_image",
                                                     L"generic_measurement_points_text");
    safe_area = make_parameter_safe_area(L"generic_probe_overtravel_generic_image", L"generic_probe_overtravel_text");
    probe_number = make_parameter_probe_number(L"generic_probe_number_image", L"generic_probe_number_text", version);
    // These six open the list in all three variants. The angle block is kept apart because its
    // place differs: directly after them in detection and inspection, but after the work offset
    // for a datum.
    parameters = {x_axis_center, y_axis_center, size, meas_height, meas_path, clearance_height};
    const std::vector<cycle::parameter_ptr> angles = {start_angle, increment_angle, number_of_measurements_points,
                                                      safe_area};
    // Detection needs no correction or repeat settings, so it returns before those parameters are
    // made. Its list has 6 + 4 + 2 = 12 entries.
    if (detection) {
        alarm = make_parameter_alarm(L"", L"");
        parameters.insert(parameters.end(), angles.begin(), angles.end());
        parameters.insert(parameters.end(), {alarm, probe_number});
        return true;
    }
    spindle_reversal_align = make_parameter_spindle_reversal_align(L"generic_spindle_reversal_image",
                                                                   L"generic_spindle_reversal_text", version);
    number_of_measurements_at_location = make_parameter_number_of_measurements_at_location(
        L"generic_measurements_at_position_image", L"generic_measurements_at_position_text", 2);
    // The datum variant corrects a work offset, so it alone gets work_offset and correction_type;
    // 6 + 1 + 4 + 4 gives its 15 entries.
    if (!inspection) {
        work_offset = make_parameter_work_offset(L"generic_workoffset_generic_image", L"generic_workoffset_text",
                                                 siemens_detail::work_offsets(controller),
                                                 siemens_detail::default_work_offset(controller));
        correction_type = make_parameter_correction_type(measure_circle_segment_local::corrections_image, L"generic_correction_type_text");
        parameters.push_back(work_offset);
        parameters.insert(parameters.end(), angles.begin(), angles.end());
        parameters.insert(parameters.end(),
                          {correction_type, probe_number, spindle_reversal_align, number_of_measurements_at_location});
        return true;
    }
    use_dimensional_tolerance_for_tool_offset = make_parameter_use_dimensional_tolerance_for_tool_offset(
        measure_circle_segment_local::corrections_image, L"generic_use_dimensional_tolerance_text");
    // The tolerances, the tool correction fields and the last two entries of the list below are
    // not assigned in this function, so this call has to come before they are inserted.
    make_correction_parameters(*this, version);
    parameters.insert(parameters.end(), angles.begin(), angles.end());
    parameters.insert(parameters.end(),
                      {use_dimensional_tolerance_for_tool_offset, upper_tolerance, lower_tolerance, correction_tool,
                       correction_tool_offset, correction_tool_d_number, correction_tool_type,
                       correction_tool_inverted, probe_number, spindle_reversal_align,
                       number_of_measurements_at_location, work_offset_range, dimension_difference_check});
    return true;
}

std::shared_ptr<probe_cycle> siemens::cycles::measure_circle_segment::create_instance() const
{
    return std::make_shared<measure_circle_segment>(category, outside());
}

std::shared_ptr<probe_cycle> siemens::cycles::measure_circle_segment::copy_instance() const { return std::make_shared<siemens::cycles::measure_circle_segment>(*this); }

void siemens::cycles::measure_circle_segment::on_tool_list_tool_selected(int) { follow_tool_list(*this, *this); }

void siemens::cycles::measure_circle_segment::on_validation_changed(int condition, int)
{
    follow_rework_action(condition, validation, correction_tool);
}

// On a full circle the step after the last point leads back to the first, so there are as many
// steps as points: 4 points over 360 degrees lie 90 apart. An arc has points at both ends, so 3
// points over 90 degrees lie 45 apart. With no circle the arc rule applies.
int siemens::cycles::measure_circle_segment::increments_in_sweep() const
{
    const auto circle = geometry::as_circle(geometry());
    const int n = integer(number_of_measurements_points);
    return circle && circle->is_full_circle() ? n : n - 1;
}

void siemens::cycles::measure_circle_segment::on_parameters_updated()
{
    // Besides the centre, size and height ids, this replays 57 and 58 so that the start angle and
    // the sweep of the circle follow the parameters too.
    for (const int id : {2, 3, 25, 30, 57, 58})
        on_parameter_input(id, L"");
}

void siemens::cycles::measure_circle_segment::on_parameter_input(int id, const std::wstring&)
{
    // Comes before the circle check, because clearing the tool selection does not depend on any
    // geometry.
    if (id == 45) {
        clear_tool_list_tool(*this);
        return;
    }
    const auto circle = geometry::as_circle(geometry());
    if (!circle)
        return;
    switch (id) {
    // The circle keeps the picked angle and an offset to it apart, so only the difference is
    // stored. A wanted start of 30 on an arc picked at 20 is stored as 10.
    case 57: circle->start_angle_relative = real(start_angle) - circle->start_angle_actual; break;
    case 58:
        // Turns the increment back into a sweep before taking the difference. On an arc picked at
        // 80 degrees, 3 points at 45 span 2 × 45 = 90, which stores 10.
        circle->sweep_angle_relative = real(increment_angle) * increments_in_sweep() - circle->sweep_angle_actual;
        break;
    default: write_circle_input(*this, *circle, id); break;
    }
}

// Takes over the circle as picked and divides its sweep by the steps between the points. The point
// count is an input here and stays as entered, so the increment is what adapts to a new arc.
void siemens::cycles::measure_circle_segment::on_geometry_updated(bool)
{
    const auto circle = geometry::as_circle(geometry());
    if (!circle)
        return;
    set(x_axis_center, circle->center_x());
    set(y_axis_center, circle->center_y());
    take_heights(*this, circle->center_z());
    set(size, circle->diameter());
    set(start_angle, circle->start_angle());
    set(increment_angle, circle->sweep_angle() / increments_in_sweep());
}

bool siemens::cycles::measure_circle_segment::on_generate_toolpath(toolpath& path)
{
    if (!clearance_above(*this))
        return false;
    std::vector<double> angles;
    // Each angle is computed from the start instead of by adding to the previous one, so rounding
    // does not build up. A start of 10 with an increment of 45 and 3 points gives 10, 55 and 100;
    // a count of zero gives no angles.
    for (int i = 0; i < integer(number_of_measurements_points); ++i)
        angles.push_back(real(start_angle) + i * real(increment_angle));
    // The touches follow the arc in order, unlike the opposite pairs of the full circle. The
    // argument after outside() is fixed to true here, where the full circle cycle asks stays_down.
    return measure_circle_touches(*this, *this, path, angles, outside(), true, false, true);
}

bool siemens::cycles::measure_circle_segment::on_prepare_output()
{
    prepare_feature_output(*this, *this);
    return true;
}

// Writes the moves and the cycle call between them: approach to the centre, the call, then the
// retract. It is run by write_feature_output through own_call, so it does not write the
// surrounding frame or the result lines itself.
void siemens::cycles::measure_circle_segment::write_call(siemens::cycle_writer& nc)
{
    using cycle::active_value;
    const double c = real(clearance_height);
    const double feed = operation_tool.feedrate_transitioning;
    // The depth is lowered by the probe radius, while the clearance height is used as entered. A
    // measuring height of -5 with radius 3 approaches to -8.
    write_approach(nc, x_axis_center->value, y_axis_center->value, c, real(meas_height) - probe_radius(*this), feed);
    // For version indexes up to 2 the transition feed is also written as a separate _RF= line,
    // which must stand before the cycle call.
    if (nc.version_index <= 2) {
        nc.nc_writer.write_sequence_number();
        nc.nc_writer.write_word(L"_RF=", utility::variant(feed), real_format);
        nc.nc_writer.end_line();
    }
    // The variant is 2 for a spigot and 1 for a hole. The point count is passed only as a yes or
    // no to four points, so 3 gives false. Size, distances, centre and angles are built in every
    // variant and are read directly; parameters that only some variants have go through
    // active_value.
    nc.write_cycle979(outside() ? 2 : 1, !siemens_detail::is_inspection(*this),
                      integer(number_of_measurements_points) == 4, integer(spindle_reversal_align),
                      active_value(work_offset), active_value(correction_type), active_value(correction_tool_d_number),
                      active_value(correction_tool_offset), active_value(correction_tool_type),
                      active_value(correction_tool_inverted), active_value(probe_number), size->value,
                      meas_path->value, safe_area->value, x_axis_center->value, y_axis_center->value,
                      start_angle->value, increment_angle->value, active_value(number_of_measurements_at_location),
                      active_value(correction_tool), {}, active_value(work_offset_range),
                      active_value(dimension_difference_check), active_value(upper_tolerance),
                      active_value(lower_tolerance), active_value(use_dimensional_tolerance_for_tool_offset));
    // Only Z is given, so the probe leaves straight up without moving sideways inside the feature.
    nc.write_rapid({}, {}, c);
}

bool siemens::cycles::measure_circle_segment::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    feature_call call;
    call.outside = outside();
    call.detection = siemens_detail::is_detection(*this);
    if (const auto circle = geometry::as_circle(geometry()))
        call.detection_points = circle->detection_points();
    // The callback replaces the set value and measuring variant that the full circle cycle puts
    // into the call. It captures this object, and call is a local, so neither outlives this
    // function through it.
    call.own_call = [this](siemens::cycle_writer& nc) { write_call(nc); };
    write_feature_output(*this, *this, writer, call, circle_result_texts());
    return true;
}

}  // namespace probing::cnc_definition
