/*
 * Measures one coordinate along x, y or z by a single touch, in three forms: correcting a work
 * offset, inspecting against tolerances, or detecting a trigger. The first two are written as a
 * CYCLE978 call, detection as single moves. Parameters and geometry mirror each other, with
 * app_type choosing between a surface point and a plain point when one parameter or the geometry
 * changes. For detection, on_generate_toolpath stores the recorded positions in the point and the
 * output reads them from there, so the toolpath has to be made before the program is written.
 */
#include "probing/cnc_definition/siemens/cycles/measure_point.h"

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/cnc_definition/siemens/controller_access.h"
#include "probing/cnc_definition/siemens/cycles/cycle_frame.h"
#include "probing/cnc_definition/siemens/cycles/cycle_support.h"
#include "probing/cnc_definition/siemens/output_pieces.h"
#include "probing/cnc_definition/siemens/call_support.h"
#include "probing/cycle/height_checks.h"
#include "probing/geometry/point.h"
#include "probing/geometry/surface_point.h"
#include "probing/measurement_result.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "probing/rework_tool_parameter.h"

namespace probing::cnc_definition {

using namespace siemens_detail;

namespace measure_point_local {

constexpr siemens_detail::cycle_identity identity{978,
                                                  L"point",
                                                  {L"Point One Axis", 1972, L"generic_point_display_image",
                                                   L"generic_point_display_text", measure_type::point_one_axis}};

// Result ids on the left, the controller variables they are read from on the right. The deviation,
// id 2, is _OVR[16], the same variable write_tolerance_branch compares with the tolerances.
const result_expressions result_texts = {{0, L"_OVR[0]"},  {1, L"_OVR[4]"},  {2, L"_OVR[16]"}, {42, L"_OVR[21]"},
                                         {41, L"_OVI[0]"}, {43, L"_OVI[2]"}, {44, L"_OVI[3]"}, {45, L"_OVS_TNAME"}};

constexpr const wchar_t* corrections_image = L"generic_corrections_image";

}  // namespace measure_point_local

siemens::cycles::measure_point::measure_point(const CycleCategory& category)
{
    apply_identity(*this, measure_point_local::identity, category);
}

// Builds seven parameters common to all forms, then adds what the category needs: detection ends
// with 10, correction with 13 and inspection with 20. Parameters that belong to another form are
// not created here, so code that serves several forms can't assume they exist.
bool siemens::cycles::measure_point::build_parameters(const cnc_definition_ptr& definition, const extension_ptr&, int)
{
    const bool inspection = siemens_detail::is_inspection(*this);
    const bool detection = siemens_detail::is_detection(*this);
    uses_plane = output_after_coordinates = results_shown = true;
    measurement_results = {
        make_measurement_result(0, L"coordinate_setpoint", L"Nominal: Measured coordinate", true),
        make_measurement_result(1, L"coordinate_actual", L"Actual: Measured coordinate", true),
        make_measurement_result(2, L"coordinate_deviation", L"Deviation: Measured coordinate", true),
        make_measurement_result(42, L"mean_value", L"Mean value", true),
        make_result_d_or_wo_number(),
        make_result_measuring_cycle_number(),
        make_result_measuring_version(),
        make_result_tool_name(),
    };
    if (inspection)
        validation_shown = true;
    const auto controller = siemens_controller(definition);
    const int version = siemens_detail::version_index(controller);

    x_axis = make_parameter_x_axis(L"generic_point_x1_image", L"generic_point_x_text");
    y_axis = make_parameter_y_axis(L"generic_point_y1_image", L"generic_point_y_text");
    meas_axis_3d = make_parameter_meas_axis_3d(L"generic_measuring_axis_generic_image", L"generic_measuring_axis_text");
    meas_direction = make_parameter_meas_direction(L"generic_measuring_direction_generic_image",
                                                   L"generic_measuring_direction_text");
    meas_height =
        make_parameter_meas_height(L"generic_measuring_height_generic_image", L"generic_measuring_height_text");
    // meas_path carries the safety distance texts and safe_area the overtravel texts, so the
    // labels a user sees don't follow the member names.
    meas_path = make_parameter_meas_path(L"generic_safety_distance_generic_image", L"generic_safety_distance_text");
    clearance_height =
        make_parameter_clearance_height(L"generic_clearance_height_generic_image", L"generic_clearance_height_text");
    safe_area = make_parameter_safe_area(L"generic_probe_overtravel_generic_image", L"generic_probe_overtravel_text");
    probe_number = make_parameter_probe_number(L"generic_probe_number_image", L"generic_probe_number_text", version);
    parameters = {x_axis, y_axis, meas_axis_3d, meas_direction, meas_height, meas_path, clearance_height};

    // Detection switches off the results display that was turned on above and leaves early; work
    // offset, tolerances and correction tool are never built for it.
    if (detection) {
        tool_list_shown = validation_shown = results_shown = false;
        detection_shown = true;
        alarm = make_parameter_alarm(L"", L"");
        parameters.insert(parameters.end(), {safe_area, alarm, probe_number});
        return true;
    }
    spindle_reversal_align = make_parameter_spindle_reversal_align(L"generic_spindle_reversal_image",
                                                                   L"generic_spindle_reversal_text", version);
    number_of_measurements_at_location = make_parameter_number_of_measurements_at_location(
        L"generic_measurements_at_position_image", L"generic_measurements_at_position_text", 2);
    // A category that is neither detection nor inspection gets the work offset form.
    if (!inspection) {
        work_offset = make_parameter_work_offset(L"generic_workoffset_generic_image", L"generic_workoffset_text",
                                                 siemens_detail::work_offsets(controller),
                                                 siemens_detail::default_work_offset(controller));
        correction_type = make_parameter_correction_type(measure_point_local::corrections_image, L"generic_correction_type_text");
        parameters.insert(parameters.end(), {work_offset, safe_area, correction_type, probe_number,
                                             spindle_reversal_align, number_of_measurements_at_location});
        return true;
    }
    upper_tolerance = make_parameter_upper_tolerance(L"generic_tolerance_upper_image", L"generic_tolerance_upper_text");
    lower_tolerance = make_parameter_lower_tolerance(L"generic_tolerance_lower_image", L"generic_tolerance_lower_text");
    correction_tool =
        make_parameter_correction_tool(measure_point_local::corrections_image, L"generic_correction_name_text", tool_call_style());
    correction_tool_offset =
        make_parameter_correction_tool_offset(measure_point_local::corrections_image, L"generic_correction_offset_text", version);
    correction_tool_d_number =
        make_parameter_correction_tool_d_number(measure_point_local::corrections_image, L"generic_correction_d_number_text");
    correction_tool_type = make_parameter_correction_tool_type(measure_point_local::corrections_image, L"generic_correction_type_text");
    correction_tool_inverted =
        make_parameter_correction_tool_inverted(measure_point_local::corrections_image, L"generic_correction_inverted_text");
    work_offset_range = make_parameter_work_offset_range(measure_point_local::corrections_image, L"generic_dimensional_difference_text");
    dimension_difference_check =
        make_parameter_dimension_difference_check(measure_point_local::corrections_image, L"generic_dimension_difference_check_text");
    // From here on only inspection is left. It corrects a tool instead of a work offset, hence the
    // correction_tool group and the two tolerances.
    parameters.insert(
        parameters.end(),
        {safe_area, upper_tolerance, lower_tolerance, correction_tool, correction_tool_offset, correction_tool_d_number,
         correction_tool_type, correction_tool_inverted, probe_number, spindle_reversal_align,
         number_of_measurements_at_location, work_offset_range, dimension_difference_check});
    return true;
}

std::shared_ptr<probe_cycle> siemens::cycles::measure_point::create_instance() const
{
    return std::make_shared<measure_point>(category);
}

std::shared_ptr<probe_cycle> siemens::cycles::measure_point::copy_instance() const { return std::make_shared<siemens::cycles::measure_point>(*this); }

void siemens::cycles::measure_point::on_tool_list_tool_selected(int)
{
    // The correction tool is built for inspection only; in the other forms a selection in the tool
    // list has nothing to follow.
    if (correction_tool)
        follow_tool_list_tool(*this, correction_tool);
}

void siemens::cycles::measure_point::on_validation_changed(int condition, int)
{
    // Passes the condition together with the validation settings and the correction tool, so that
    // the tool parameter can follow the rework action chosen there.
    follow_rework_action(condition, validation, correction_tool);
}

// Writes the whole position into a plain point at once. Geometry that isn't a point is left alone,
// and the measuring axis and direction are not written here.
void siemens::cycles::measure_point::on_parameters_updated()
{
    const auto point = geometry::as_point(geometry());
    if (!point)
        return;
    point->set_x(x_axis->value);
    point->set_y(y_axis->value);
    point->set_z(meas_height->value);
}

// Carries one changed parameter into the geometry. At most one of the two pointers is set:
// app_type 1 works on a surface point, other values on a plain point. Where neither fits, the
// geometry cases do nothing.
void siemens::cycles::measure_point::on_parameter_input(int id, const std::wstring&)
{
    const auto surface = app_type == 1 ? geometry::as_surface_point(geometry()) : nullptr;
    const auto point = app_type == 1 ? nullptr : geometry::as_point(geometry());
    switch (id) {
    case 0:
        if (surface)
            surface->set_x(x_axis->value);
        else if (point)
            point->set_x(x_axis->value);
        break;
    case 1:
        if (surface)
            surface->set_y(y_axis->value);
        else if (point)
            point->set_y(y_axis->value);
        break;
    case 30:
        if (surface)
            surface->set_z(meas_height->value);
        else if (point)
            point->set_z(meas_height->value);
        break;
    // Axis and direction have a place in a surface point only; for a plain point they stay in the
    // parameters.
    case 28:
        if (surface)
            surface->axis = integer(meas_axis_3d);
        break;
    case 29:
        // The parameter counts the negative direction as -1, the surface point as 2; 1 means
        // positive in both. on_geometry_updated makes the reverse change.
        if (surface)
            surface->axis_direction = integer(meas_direction) == -1 ? 2 : integer(meas_direction);
        break;
    // This id writes no geometry; it only resets the tool taken from the tool list.
    case 45: clear_tool_list_tool(*this); break;
    default: break;
    }
}

void siemens::cycles::measure_point::on_geometry_updated(bool)
{
    // Taken before the measuring height is replaced, so that the clearance can move along with it:
    // clearance 50 over height 0 becomes 70 when the point lies at z 20.
    const utility::variant gap = clearance_height->value - meas_height->value;
    // For a surface point the axis and direction come back as well. An axis other than 1 or 2 is
    // read as 3.
    const auto surface = app_type == 1 ? geometry::as_surface_point(geometry()) : nullptr;
    if (surface) {
        set(x_axis, surface->x());
        set(y_axis, surface->y());
        set(meas_height, surface->z());
        set(meas_axis_3d, surface->axis == 1 || surface->axis == 2 ? surface->axis : 3);
        // A direction of 2 becomes -1. A value outside 1 and 2 leaves the parameter as it was.
        if (surface->axis_direction == 1 || surface->axis_direction == 2)
            set(meas_direction, surface->axis_direction == 1 ? 1 : -1);
    } else if (const auto point = geometry::as_point(geometry())) {
        set(x_axis, point->x());
        set(y_axis, point->y());
        set(meas_height, point->z());
    }
    set(clearance_height, meas_height->value + gap);
}

bool siemens::cycles::measure_point::on_generate_toolpath(toolpath& path)
{
    if (!cycle::clearance_above(meas_height, clearance_height))
        return false;
    const double r = probe_radius(*this);
    const utility::vector_3d target{real(x_axis), real(y_axis), real(meas_height)};
    utility::vector_3d direction = cycle::axis_direction_vector(integer(meas_axis_3d), integer(meas_direction));
    // Both the safety distance and the clearance grow by the probe radius.
    // on_output_after_coordinates adds the radius to meas_path in the same way, so path and
    // program start the touch from the same distance.
    const double safety = real(meas_path) + r;
    const double clearance = real(clearance_height) + r;
    // Correction and inspection need only the touch itself; the positions along the way are
    // recorded for detection alone.
    if (!siemens_detail::is_detection(*this))
        return path.measure_point(target, direction, safety, clearance);
    toolpath::positions recorded;
    const bool made = path.measure_point_with_points(target, direction, safety, clearance, true,
                                                     integer(meas_axis_3d) == 3, recorded);
    // The positions are stored even if the path could not be made, so the point holds those of the
    // latest attempt and not of an earlier one.
    if (const auto point = geometry::as_point(geometry()))
        point->set_detection_points(recorded);
    return made;
}

// The correction tool is set from the validation choice first, then the shift is added. Measuring
// height and clearance share index 2 and so keep their distance.
bool siemens::cycles::measure_point::on_prepare_output()
{
    heidenhain::set_tool_parameter_from_selection(validation, correction_tool, tool_call_style());
    heidenhain_detail::add_output_shift(*this, {{x_axis, 0}, {y_axis, 1}, {meas_height, 2}, {clearance_height, 2}});
    return true;
}

// Works out where the touch starts and writes either the cycle call or the detection moves,
// followed by the tolerance branch and the result lines. With x 100, height -5, meas_path 10,
// radius 3, axis 1 and direction 1, the path is 13, the start is x 87 and z -8, and the setpoint
// is 100.
bool siemens::cycles::measure_point::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    const double x = real(x_axis), y = real(y_axis), h = real(meas_height), c = real(clearance_height);
    const int axis = integer(meas_axis_3d);
    const double r = probe_radius(*this);
    const double path = real(meas_path) + r;
    // The start lies against the measuring direction: a positive touch begins at the smaller
    // coordinate.
    const double away = integer(meas_direction) == 1 ? -path : path;
    // The setpoint is the target coordinate on the measuring axis; the other two coordinates only
    // place the probe.
    const double setpoint = axis == 1 ? x : axis == 2 ? y : axis == 3 ? h : 0.0;
    const double x_start = axis == 1 ? x + away : x;
    const double y_start = axis == 2 ? y + away : y;
    // With axis 3 the touch starts above the surface whatever the direction says: height -5 and a
    // path of 13 give 8. Sideways touches run at the measuring height less the probe radius.
    const double z_start = axis == 3 ? h + path : h - r;
    const double feed = operation_tool.feedrate_transitioning;

    siemens::cycle_writer nc = writer_for(*this, writer);
    write_framed(*this, nc, [&] {
        if (!siemens_detail::is_detection(*this)) {
            write_measuring_call(nc, setpoint, x_start, y_start, z_start, c, feed);
            // Leaves only the framed block; the tolerance branch and the result lines below are
            // still written.
            return;
        }
        // Detection begins at the clearance plus the probe radius, the height the toolpath uses,
        // and returns to it after the moves.
        nc.write_linear(x_start, y_start, c + r, feed, {});
        const auto point = geometry::as_point(geometry());
        // The moves follow the positions on_generate_toolpath stored. Without a plain point the
        // list is empty.
        write_detection_moves(nc, *this, point ? point->detection_points() : toolpath::positions{},
                              integer(probe_number), integer(alarm));
        nc.write_linear({}, {}, c + r, {}, {});
    });
    write_tolerance_branch(writer);
    write_result_lines(writer, measurement_results, measure_point_local::result_texts);
    return true;
}

// Writes approach, cycle call and lift for correction and inspection alike. The two differ in the
// datum flag and in which parameters exist.
void siemens::cycles::measure_point::write_measuring_call(siemens::cycle_writer& nc, double setpoint, double x,
                                                          double y, double z, double clearance, double feed)
{
    using cycle::active_value;
    const bool datum = !siemens_detail::is_inspection(*this);
    write_approach(nc, x, y, clearance, z, feed);
    const utility::variant direction = active_value(meas_direction);
    // The direction goes out as 1 for positive and 2 for the rest, so the parameter's -1 becomes
    // 2, and so does a missing value. The arguments are matched by position, and the empty braces
    // keep the places this cycle doesn't fill.
    nc.write_cycle978(datum, integer(spindle_reversal_align), active_value(work_offset), active_value(correction_type),
                      active_value(correction_tool_d_number), active_value(correction_tool_offset),
                      active_value(correction_tool_type), active_value(correction_tool_inverted),
                      active_value(probe_number), setpoint, active_value(meas_path), active_value(safe_area),
                      integer(meas_axis_3d), !direction.is_null() && direction.to_int() == 1 ? 1 : 2,
                      active_value(number_of_measurements_at_location), active_value(correction_tool), {},
                      active_value(work_offset_range), active_value(dimension_difference_check),
                      active_value(upper_tolerance), active_value(lower_tolerance), {});
    // Lifts to the clearance height that the approach was given, without the probe radius that
    // detection adds.
    nc.write_rapid({}, {}, clearance);
}

// Supplies the two conditions for the shared branch writer, which builds the rest. The qualified
// name in the call is needed: inside this method the plain name would find the method itself and
// not the shared function.
void siemens::cycles::measure_point::write_tolerance_branch(probe_nci_writer& writer)
{
    // A missing direction counts as positive, as only -1 sets the flag.
    const utility::variant direction = cycle::active_value(meas_direction);
    const bool negative = !direction.is_null() && direction.to_int() == -1;
    siemens_detail::write_tolerance_branch(
        *this, writer, upper_tolerance, lower_tolerance, [negative](const std::wstring& u, const std::wstring& l) {
            // Both conditions compare the deviation with a limit. With limits 0.1 and -0.1 the
            // upper one reads (_OVR[16] > 0.1) and the lower one (_OVR[16] < -0.1).
            const std::wstring upper = L"(_OVR[16] > " + u + L")", lower = L"(_OVR[16] < " + l + L")";
            // The negative direction swaps the order of the pair, not the comparisons, so the
            // position in the pair and not the text decides which branch a condition belongs to.
            return negative ? std::pair{lower, upper} : std::pair{upper, lower};
        });
}

}  // namespace probing::cnc_definition
